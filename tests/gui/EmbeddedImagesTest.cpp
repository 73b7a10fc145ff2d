/*
 * Checks the pictures built into the binary against one table: their names and order, the lookup
 * by name, and the decoded image. The table's order must match that of the generated resource
 * list, because the first test compares them index by index, while the other tests take each row
 * on its own.
 */
#include "BinaryData.h"
#include "ui/EmbeddedImages.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
struct Resource
{
    const char* name;
    const char* fileName;
    const char* data;
    int size;
    // A plain function pointer, so that one loop can call each picture's own accessor.
    juce::Image (*decode)();
    int width, height;
    bool png;
};

const Resource resources[] {
    { "rackfaceplate_jpg", "rack-faceplate.jpg", BinaryData::rackfaceplate_jpg, BinaryData::rackfaceplate_jpgSize, orvane::embeddedImages::faceplate, 1200, 720, false },
    { "rackwoodleftv3_jpg", "rack-wood-left-v3.jpg", BinaryData::rackwoodleftv3_jpg, BinaryData::rackwoodleftv3_jpgSize, orvane::embeddedImages::woodLeft, 128, 1536, false },
    { "rackwoodrightv3_jpg", "rack-wood-right-v3.jpg", BinaryData::rackwoodrightv3_jpg, BinaryData::rackwoodrightv3_jpgSize, orvane::embeddedImages::woodRight, 128, 1536, false },
    { "rackscrewv2_png", "rack-screw-v2.png", BinaryData::rackscrewv2_png, BinaryData::rackscrewv2_pngSize, orvane::embeddedImages::screw, 256, 252, true },
    { "listenerhead_png", "listener-head.png", BinaryData::listenerhead_png, BinaryData::listenerhead_pngSize, orvane::embeddedImages::listenerHead, 360, 360, true },
};
} // namespace

TEST (EmbeddedImagesTest, NamesAndFileNamesInTableOrder)
{
    // Stops the test on another count, since the loop below indexes both lists up to 4.
    ASSERT_EQ (BinaryData::namedResourceListSize, 5);

    for (int i = 0; i < 5; ++i)
    {
        EXPECT_STREQ (BinaryData::namedResourceList[i], resources[i].name);
        EXPECT_STREQ (BinaryData::originalFilenames[i], resources[i].fileName);
    }
}

TEST (EmbeddedImagesTest, LookupsFindEachResourceByItsExactName)
{
    for (const auto& r : resources)
    {
        // Starts at a value no lookup should leave, so a size that was never written shows up,
        // here and in the failing lookups below.
        int size = -1;
        EXPECT_EQ (BinaryData::getNamedResource (r.name, size), r.data) << r.name;
        EXPECT_EQ (size, r.size);
        EXPECT_STREQ (BinaryData::getNamedResourceOriginalFilename (r.name), r.fileName);
    }

    // Near misses of real names: the file name, another case, a missing suffix and a trailing
    // space must all fail, as the match is exact.
    for (const char* unknown : { "", "rack-faceplate.jpg", "RACKFACEPLATE_JPG", "rackfaceplate", "listenerhead_png ", "sadie_ku100_ovhrtf" })
    {
        int size = -1;
        EXPECT_EQ (BinaryData::getNamedResource (unknown, size), nullptr) << unknown;
        EXPECT_EQ (size, 0) << unknown;
        EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename (unknown), nullptr) << unknown;
    }

    int size = -1;
    EXPECT_EQ (BinaryData::getNamedResource (nullptr, size), nullptr);
    EXPECT_EQ (size, 0);
}

TEST (EmbeddedImagesTest, EachImageDecodesOnceAtItsSize)
{
    for (const auto& r : resources)
    {
        const auto image = r.decode();
        ASSERT_TRUE (image.isValid()) << r.name;
        EXPECT_EQ (image.getWidth(), r.width) << r.name;
        EXPECT_EQ (image.getHeight(), r.height) << r.name;
        EXPECT_EQ (image.hasAlphaChannel(), r.png) << r.name;
        // Comparing the pixel data pointers shows that the second call shares the first one's
        // pixels; equal pictures decoded twice would have different pointers.
        EXPECT_EQ (r.decode().getPixelData(), image.getPixelData()) << "kept by the image cache: " << r.name;

        // The signatures hold no zero byte, so strlen gives their full length: 4 bytes for PNG and
        // 3 for JPEG.
        const auto signature = r.png ? "\x89PNG" : "\xff\xd8\xff";
        EXPECT_EQ (std::memcmp (r.data, signature, std::strlen (signature)), 0) << r.name;
    }

    // The PNGs are cut out: transparent in their corners.
    EXPECT_EQ (orvane::embeddedImages::screw().getPixelAt (0, 0).getAlpha(), 0);
    EXPECT_EQ (orvane::embeddedImages::listenerHead().getPixelAt (2, 2).getAlpha(), 0);
}
