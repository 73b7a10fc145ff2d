#include "ExpectedPalette.h"
#include "PixelChecks.h"

#include "ui/RackPanel.h"

#include <gtest/gtest.h>

#include <array>

namespace
{
using juce::Colour;

// Where the rack's parts lie in a window of this size, in the design's own numbers: the
// design size, the largest display scale (factor 1.4, 1658 being 1184 x 1.4 rounded) and a
// window only wider than the design.
struct RackSize
{
    int width, height;
    float scale, woodWidth;
    juce::Rectangle<float> plate, header, bottom, rule;
    std::array<juce::Point<float>, 4> screws;

    std::string name() const { return std::to_string (width) + "x" + std::to_string (height); }
};

void PrintTo (const RackSize& size, std::ostream* os) { *os << size.name(); }

const RackSize designSize { 1184, 800, 1.0f, 46.0f,
                            { 49.0f, 3.0f, 1086.0f, 794.0f }, { 59.0f, 13.0f, 1066.0f, 64.0f },
                            { 59.0f, 630.0f, 1066.0f, 157.0f }, { 71.0f, 75.0f, 150.0f, 2.0f },
                            { { { 23.0f, 72.0f }, { 1161.0f, 72.0f }, { 23.0f, 728.0f }, { 1161.0f, 728.0f } } } };
const RackSize largestSize { 1658, 1120, 1.4f, 64.4f,
                             { 68.6f, 4.2f, 1520.8f, 1111.6f }, { 82.6f, 18.2f, 1492.8f, 89.6f },
                             { 82.6f, 882.0f, 1492.8f, 219.8f }, { 99.4f, 105.0f, 210.0f, 2.8f },
                             { { { 32.2f, 100.8f }, { 1625.8f, 100.8f }, { 32.2f, 1019.2f }, { 1625.8f, 1019.2f } } } };
const RackSize widerSize { 1658, 800, 1.0f, 46.0f,
                           { 49.0f, 3.0f, 1560.0f, 794.0f }, { 59.0f, 13.0f, 1540.0f, 64.0f },
                           { 59.0f, 630.0f, 1540.0f, 157.0f }, { 71.0f, 75.0f, 150.0f, 2.0f },
                           { { { 23.0f, 72.0f }, { 1635.0f, 72.0f }, { 23.0f, 728.0f }, { 1635.0f, 728.0f } } } };

const RackSize rackSizes[] { designSize, largestSize };

juce::Image paintPanel (const RackSize& size, const orvane::RackImages& images)
{
    return orvane::test::pixels::render (size.width, size.height, [&] (juce::Graphics& g) {
        orvane::paintRackPanel (g, { 0.0f, 0.0f, (float) size.width, (float) size.height }, images);
    });
}

// Bytes that are no image at all: the decoder refuses them like a damaged resource.
juce::Image undecodable()
{
    static const char garbage[] = "not an image, just some bytes that no decoder accepts";
    return juce::ImageCache::getFromMemory (garbage, (int) sizeof (garbage));
}

juce::Point<float> centreOf (int x, int y) { return { (float) x + 0.5f, (float) y + 0.5f }; }

// The drawn cheek where there is no wood image: the brown gradient under the white sheen.
Colour expectedFallbackCheek (const RackSize& size, int x, int y)
{
    const auto woodW = size.woodWidth;
    const auto w = (float) size.width;
    const auto h = (float) size.height;
    const auto p = centreOf (x, y);
    const auto right = p.x > w / 2.0f;
    const auto left = right ? w - woodW : 0.0f;
    const auto base = orvane::test::pixels::gradientAt (Colour (0xff2b1c16), { left, 0.0f }, Colour (0xff100c0b), { left + woodW, h }, p);
    const auto towardsOuterEdge = right ? (p.x - left) / woodW : 1.0f - p.x / woodW;
    return orvane::test::pixels::over (base, juce::Colours::white, 14.0f / 255.0f * towardsOuterEdge);
}

// The plate away from strips and controls: the image (or its gradient) under the two shading layers.
Colour expectedShadedPlate (juce::Rectangle<float> plate, Colour underneath, juce::Point<float> p)
{
    const auto darkened = orvane::test::pixels::over (underneath, juce::Colours::black, 201.0f / 255.0f);
    const auto shade = orvane::test::pixels::gradientAt (Colour (0xff111114), plate.getTopLeft(), Colour (0xe6030305), plate.getBottomRight(), p);
    return orvane::test::pixels::over (darkened, shade.withAlpha (1.0f), shade.getFloatAlpha());
}

class RackFallbackTest : public ::testing::TestWithParam<std::tuple<RackSize, bool>>
{
protected:
    orvane::RackImages images() const
    {
        if (std::get<1> (GetParam()))
            return { undecodable(), undecodable(), undecodable(), undecodable() };
        return {};
    }
};
} // namespace

// With every image missing or damaged the window still paints a complete rack.
TEST_P (RackFallbackTest, DrawsEveryPartWithoutItsImage)
{
    const auto size = std::get<0> (GetParam());
    const auto s = size.scale;
    const auto image = paintPanel (size, images());
    const auto woodW = size.woodWidth;

    // Brown gradient cheeks with their sheen, away from the screws.
    for (auto p : { juce::Point<float> { 0.2f, 0.5f }, { 0.7f, 0.3f }, { 0.5f, 0.95f } })
    {
        const auto y = juce::roundToInt (p.y * (float) size.height);
        for (auto x : { (int) (p.x * woodW), size.width - 1 - (int) (p.x * woodW) })
            EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt (x, y), expectedFallbackCheek (size, x, y)), 3)
                << "cheek pixel " << x << "," << y;
    }

    // Grey screws with a black cross at the four corners, the cross keeping its 12 px size.
    const auto screwSize = 30.0f * s;
    for (auto centre : size.screws)
    {
        const auto square = juce::Rectangle<float> (screwSize, screwSize).withCentre (centre);
        const auto discAt = [&] (float dx, float dy) {
            const auto p = centre + juce::Point<float> { dx, dy };
            return orvane::test::pixels::gradientAt (Colour (0xffcdcdd0), square.getTopLeft(), Colour (0xff303034), square.getBottomRight(), p);
        };
        const auto pixelAt = [&] (float dx, float dy) { return image.getPixelAt ((int) (centre.x + dx), (int) (centre.y + dy)); };

        // The pixel row holding the centre lies wholly inside the 2 px arm.
        const auto onCross = pixelAt (3.0f, 0.0f);
        EXPECT_LE (orvane::test::pixels::channelDistance (onCross, orvane::test::pixels::over (discAt (3.0f, 0.0f), juce::Colours::black, 178.0f / 255.0f)), 4);
        const auto offCross = pixelAt (-0.3f * screwSize, -0.15f * screwSize);
        EXPECT_LE (orvane::test::pixels::channelDistance (offCross, discAt (-0.3f * screwSize, -0.15f * screwSize)), 4);
        EXPECT_LE (orvane::test::pixels::channelDistance (pixelAt (8.5f, 0.0f), discAt (8.5f, 0.0f)), 4) << "the cross does not grow with the screw";

        const auto corner = square.getTopLeft().translated (1.0f, 1.0f);
        EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt ((int) corner.x, (int) corner.y),
                                            expectedFallbackCheek (size, (int) corner.x, (int) corner.y)), 3)
            << "the wood shows around the round screw head";
    }

    // The plate: the panel-to-slate gradient under the shading.
    const auto plate = size.plate;
    const auto inPlate = plate.getRelativePoint (0.9f, 0.6f);
    const auto underneath = orvane::test::pixels::gradientAt (orvane::test::expectedPalette::panel, plate.getTopLeft(), orvane::test::expectedPalette::slate, plate.getBottomRight(), inPlate);
    EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt ((int) inPlate.x, (int) inPlate.y), expectedShadedPlate (plate, underneath, inPlate)), 3);
}

INSTANTIATE_TEST_SUITE_P (MissingOrDamaged, RackFallbackTest,
                          ::testing::Combine (::testing::ValuesIn (rackSizes), ::testing::Bool()),
                          [] (const auto& testCase) {
                              return std::get<0> (testCase.param).name() + (std::get<1> (testCase.param) ? "_damaged" : "_missing");
                          });

namespace
{
class RackLayoutTest : public ::testing::TestWithParam<RackSize>
{
};
} // namespace

// The recessed strips and the accent rule stand where the controls of the header and bottom rows go.
TEST_P (RackLayoutTest, DrawsStripsAndAccentRuleAtTheirPlaces)
{
    const auto size = GetParam();
    const auto s = size.scale;
    const auto image = paintPanel (size, orvane::RackImages::embedded());
    const auto header = size.header;
    const auto bottom = size.bottom;

    const auto headerAt = [&] (float y) {
        return Colour (0xff101012).interpolatedWith (Colour (0xff030305), (y - header.getY()) / header.getHeight());
    };
    const auto middle = header.getRelativePoint (0.5f, 0.5f).toInt();
    EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt (middle.x, middle.y), headerAt (centreOf (middle.x, middle.y).y)), 2);

    const auto rule = size.rule;
    const auto onRule = rule.getCentre();
    EXPECT_LE (orvane::test::pixels::channelDistance (image.getPixelAt ((int) onRule.x, (int) onRule.y),
                                        orvane::test::pixels::over (headerAt (onRule.y), orvane::test::expectedPalette::accent, 189.0f / 255.0f)), 8);
    EXPECT_GT (orvane::test::pixels::channelDistance (image.getPixelAt ((int) (rule.getRight() + 3.0f * s), (int) onRule.y), orvane::test::expectedPalette::accent), 100)
        << "the rule ends 150 design pixels from its start";

    // The bottom strip is darker than the plate just above it.
    const auto inStrip = bottom.getRelativePoint (0.5f, 0.5f);
    const auto abovePlate = inStrip.withY (bottom.getY() - 4.0f * s);
    EXPECT_LT (orvane::test::pixels::brightness (image.getPixelAt ((int) inStrip.x, (int) inStrip.y)),
               orvane::test::pixels::brightness (image.getPixelAt ((int) abovePlate.x, (int) abovePlate.y)));

    // Dark lines where the cheeks meet the plate.
    const auto column = [&] (int x) { return orvane::test::pixels::brightness (orvane::test::pixels::mean (image, { x, 0, 1, size.height })); };
    const auto leftSeam = juce::roundToInt (size.woodWidth - 1.0f);
    const auto rightSeam = juce::roundToInt ((float) size.width - size.woodWidth);
    EXPECT_LT (column (leftSeam), column (leftSeam - 2) - 10);
    EXPECT_LT (column (rightSeam), column (rightSeam + 2) - 10);
}

INSTANTIATE_TEST_SUITE_P (DesignAndLargest, RackLayoutTest, ::testing::ValuesIn (rackSizes),
                          [] (const auto& testCase) { return testCase.param.name(); });

namespace
{
class RackImageTest : public ::testing::TestWithParam<RackSize>
{
};
} // namespace

// With the embedded images the cheeks show the wood and the screws show the steel head.
TEST_P (RackImageTest, ShowsWoodAndScrewImages)
{
    const auto size = GetParam();
    const auto s = size.scale;
    const auto image = paintPanel (size, orvane::RackImages::embedded());
    const auto woodW = (int) size.woodWidth;

    // Between the screws the cheek carries the wood's own colour under the faint sheen.
    const auto strip = juce::Rectangle<int> (2, (int) (120 * s), woodW - 4, size.height - (int) (240 * s));
    const auto drawn = orvane::test::pixels::mean (image, strip);
    const auto wood = orvane::test::pixels::mean (orvane::RackImages::embedded().woodLeft, { 23, 0, 82, 1536 });
    float sheen = 0.0f;
    for (int x = strip.getX(); x < strip.getRight(); ++x)
        sheen += 14.0f / 255.0f * (1.0f - centreOf (x, 0).x / size.woodWidth) / (float) strip.getWidth();
    EXPECT_LE (orvane::test::pixels::channelDistance (drawn, orvane::test::pixels::over (wood, juce::Colours::white, sheen)), 4)
        << "drawn " << drawn.toString() << ", image " << wood.toString();
    EXPECT_GT (wood.getRed(), wood.getBlue() + 10) << "the wood is brown";

    for (const auto centre : size.screws)
    {
        const auto head = image.getPixelAt ((int) centre.x, (int) (centre.y - 10.0f * s));
        EXPECT_TRUE (orvane::test::pixels::isGrey (head, 12)) << head.toString();
        EXPECT_GT (orvane::test::pixels::brightness (head), 50);
        const auto beside = orvane::test::pixels::mean (image, { (int) centre.x - 3, (int) (centre.y + 26.0f * s), 6, 6 });
        EXPECT_GT (beside.getRed(), beside.getBlue() + 4) << "wood below the screw, " << beside.toString();
    }
}

INSTANTIATE_TEST_SUITE_P (DesignAndLargest, RackImageTest, ::testing::ValuesIn (rackSizes),
                          [] (const auto& testCase) { return testCase.param.name(); });

namespace
{
// A test card whose every pixel differs from its neighbours, so a crop off by one column shows.
juce::Image testCard (int width, int height)
{
    juce::Image card (juce::Image::ARGB, width, height, false);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            card.setPixelAt (x, y, Colour ((juce::uint8) (x * 7), (juce::uint8) (y * 3), (juce::uint8) (x * 13 + y)));

    return card;
}

// The image's crop drawn stretched into the area, as the cheeks and screws should look.
juce::Image expectedCrop (const juce::Image& card, juce::Rectangle<int> crop, juce::Rectangle<float> area, juce::Point<int> canvas)
{
    return orvane::test::pixels::render (canvas.x, canvas.y, [&] (juce::Graphics& g) {
        g.drawImage (card.getClippedImage (crop), area, juce::RectanglePlacement::stretchToFit);
    });
}

struct CropCase
{
    const char* name;
    juce::Rectangle<float> area;
    juce::Point<int> imageSize;
    juce::Rectangle<int> crop;
};

void PrintTo (const CropCase& c, std::ostream* os) { *os << c.name; }

const CropCase woodCrops[] {
    // A cheek at the design size shows columns 19 to 108 of the 128 x 1536 image.
    { "designCheek", { 0.0f, 0.0f, 46.0f, 800.0f }, { 128, 1536 }, { 19, 0, 90, 1536 } },
    { "largestCheek", { 1593.6f, 0.0f, 64.4f, 1120.0f }, { 128, 1536 }, { 19, 0, 90, 1536 } },
    // A wider strip: 115.2 columns from 6.4, widened to whole pixels 6 to 121.
    { "widerCheek", { 0.0f, 0.0f, 60.0f, 800.0f }, { 128, 1536 }, { 6, 0, 116, 1536 } },
    // An area flatter than the image keeps the full width and the central rows.
    { "flatArea", { 10.0f, 5.0f, 200.0f, 100.0f }, { 128, 1536 }, { 0, 736, 128, 64 } },
};

class WoodCropTest : public ::testing::TestWithParam<CropCase>
{
};
} // namespace

TEST_P (WoodCropTest, ShowsOnlyTheCentralCropStretchedToTheArea)
{
    const auto& c = GetParam();
    const auto card = testCard (c.imageSize.x, c.imageSize.y);
    const juce::Point<int> canvas { (int) c.area.getRight() + 10, (int) c.area.getBottom() + 10 };
    const auto image = orvane::test::pixels::render (canvas.x, canvas.y, [&] (juce::Graphics& g) { orvane::drawWoodImage (g, c.area, card); });

    EXPECT_TRUE (orvane::test::pixels::identical (image, expectedCrop (card, c.crop, c.area, canvas)));
    EXPECT_FALSE (orvane::test::pixels::identical (image, expectedCrop (card, c.crop.withTrimmedLeft (1), c.area, canvas)));
}

INSTANTIATE_TEST_SUITE_P (Areas, WoodCropTest, ::testing::ValuesIn (woodCrops), [] (const auto& testCase) { return std::string (testCase.param.name); });

// The screw image (256 x 252) shows its central 252 x 252 square, filling the fastener's square.
TEST (RackFastenerTest, ShowsTheScrewsCentralSquareAtItsPlace)
{
    const auto card = testCard (256, 252);

    for (auto size : { 30.0f, 42.0f })
    {
        const auto square = juce::Rectangle<float> (size, size).withCentre ({ 50.0f, 40.0f });
        const auto image = orvane::test::pixels::render (100, 100, [&] (juce::Graphics& g) { orvane::drawRackFastener (g, { 50.0f, 40.0f }, size, card); });

        EXPECT_TRUE (orvane::test::pixels::identical (image, expectedCrop (card, { 2, 0, 252, 252 }, square, { 100, 100 }))) << size;
    }
}

// The overloads without an image draw the embedded ones, the flag choosing the side.
TEST (RackFastenerTest, EmbeddedOverloadsDrawTheEmbeddedImages)
{
    const auto images = orvane::RackImages::embedded();
    const auto cheek = [] (auto&& draw) { return orvane::test::pixels::render (46, 64, draw); };
    const juce::Rectangle<float> area { 0.0f, 0.0f, 46.0f, 64.0f };

    const auto left = cheek ([&] (juce::Graphics& g) { orvane::drawWoodImage (g, area, false); });
    const auto right = cheek ([&] (juce::Graphics& g) { orvane::drawWoodImage (g, area, true); });
    EXPECT_TRUE (orvane::test::pixels::identical (left, cheek ([&] (juce::Graphics& g) { orvane::drawWoodImage (g, area, images.woodLeft); })));
    EXPECT_TRUE (orvane::test::pixels::identical (right, cheek ([&] (juce::Graphics& g) { orvane::drawWoodImage (g, area, images.woodRight); })));
    EXPECT_FALSE (orvane::test::pixels::identical (left, right));

    const auto screw = [] (auto&& draw) { return orvane::test::pixels::render (64, 64, draw); };
    EXPECT_TRUE (orvane::test::pixels::identical (screw ([] (juce::Graphics& g) { orvane::drawRackFastener (g, { 32.0f, 32.0f }, 40.0f); }),
                                    screw ([&] (juce::Graphics& g) { orvane::drawRackFastener (g, { 32.0f, 32.0f }, 40.0f, images.screw); })));
}

namespace
{
struct FaceplateCase
{
    RackSize size;
    const char* overflow;
};

void PrintTo (const FaceplateCase& c, std::ostream* os) { *os << c.size.name() << " overflowing " << c.overflow; }

const FaceplateCase faceplateCases[] {
    { designSize, "leftAndRight" },
    { widerSize, "topAndBottom" },
    { largestSize, "leftAndRight" },
};

class FaceplateClipTest : public ::testing::TestWithParam<FaceplateCase>
{
};
} // namespace

// The faceplate covers the plate and whatever overflows it is cut off at the plate's edges.
TEST_P (FaceplateClipTest, CoversThePlateAndNothingElse)
{
    const auto size = GetParam().size;
    juce::Image white (juce::Image::RGB, 1200, 720, false);
    white.clear (white.getBounds(), juce::Colours::white);

    auto images = orvane::RackImages::embedded();
    const auto withPlate = [&] (juce::Image faceplate) {
        images.faceplate = faceplate;
        return paintPanel (size, images);
    };
    const auto lit = withPlate (white);
    const auto dark = withPlate ({});

    const auto plate = size.plate;
    const auto outside = [&] (int x, int y) { return ! plate.expanded (1.0f).contains (centreOf (x, y)); };
    int differingOutside = 0, differingInside = 0;

    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            if (lit.getPixelAt (x, y) != dark.getPixelAt (x, y))
                ++(outside (x, y) ? differingOutside : differingInside);

    EXPECT_EQ (differingOutside, 0);
    EXPECT_GT (differingInside, 0);

    // Through the shading, white shows most towards the bottom right, where the shade is thinnest.
    const auto p = plate.getRelativePoint (0.97f, 0.6f);
    EXPECT_GT (orvane::test::pixels::brightness (lit.getPixelAt ((int) p.x, (int) p.y)), orvane::test::pixels::brightness (dark.getPixelAt ((int) p.x, (int) p.y)));
}

INSTANTIATE_TEST_SUITE_P (PlateShapes, FaceplateClipTest, ::testing::ValuesIn (faceplateCases),
                          [] (const auto& testCase) { return testCase.param.size.name() + "_" + testCase.param.overflow; });
