#pragma once

#include <cctype>
#include <string>

namespace orvane::test
{
// A readable description turned into a valid test name ("front left 30" -> "frontleft30").
inline std::string caseName (const char* what)
{
    std::string name;

    for (const char* c = what; *c != 0; ++c)
        if (std::isalnum ((unsigned char) *c))
            name += *c;

    return name;
}
} // namespace orvane::test
