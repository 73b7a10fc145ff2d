#pragma once

#include <cstddef>

namespace orvane
{
// True when the bytes, up to the first NUL or their end, are well-formed UTF-8: no
// overlong form, surrogate or code point beyond U+10FFFF. The framework's own check lets
// overlong forms through, and it decodes one of U+0000 as the end of the text in the
// middle of a string whose size it took from the bytes, then reads past its end.
inline bool isStrictUtf8 (const char* text, size_t length) noexcept
{
    const auto* bytes = reinterpret_cast<const unsigned char*> (text);
    const auto continuation = [] (unsigned char c) { return (c & 0xc0) == 0x80; };

    for (size_t i = 0; i < length && bytes[i] != 0;)
    {
        const unsigned char lead = bytes[i];
        size_t extra = 0;
        unsigned char low = 0x80, high = 0xbf; // the allowed range of the second byte

        if (lead < 0x80)
            extra = 0;
        else if (lead >= 0xc2 && lead <= 0xdf)
            extra = 1;
        else if (lead >= 0xe0 && lead <= 0xef)
        {
            extra = 2;
            low = lead == 0xe0 ? 0xa0 : 0x80;
            high = lead == 0xed ? 0x9f : 0xbf;
        }
        else if (lead >= 0xf0 && lead <= 0xf4)
        {
            extra = 3;
            low = lead == 0xf0 ? 0x90 : 0x80;
            high = lead == 0xf4 ? 0x8f : 0xbf;
        }
        else
            return false;

        if (extra > length - i - 1)
            return false;

        if (extra > 0 && (bytes[i + 1] < low || bytes[i + 1] > high))
            return false;

        for (size_t k = 2; k <= extra; ++k)
            if (! continuation (bytes[i + k]))
                return false;

        i += extra + 1;
    }

    return true;
}
} // namespace orvane
