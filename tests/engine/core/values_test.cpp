/*
 * Checks the engine's value helpers at their edges: rotations, rounding, easing, noise, random
 * ranges, enum names, text formatting and dates. Each test stands alone and compares results with
 * numbers worked out by hand or with a round trip.
 */
#include "engine/core/calendar.h"
#include "engine/core/curve.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// The values are sparse and run from -1 to 254, so a lookup that assumes small or consecutive ones
// would miss some.
enum class Fruit { Rotten = -1, Apple = 0, Pear = 7, Durian = 254 };

TEST(Maths, RotationsAreLeftHandedAndSurviveDegenerateDirections) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * Vector::Forward, Vector::Right), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * Vector::Forward, Vector::Down), 1e-5f);
    for (const Vector3& direction : {Vector::Up, Vector::Down, Vector::Back, Vector3(1, 2, -3)})
        EXPECT_LT(Distance(LookRotation(direction) * Vector::Forward, Normalized(direction)), 1e-5f);
    // A zero direction has no heading and gives the default quaternion; a vector as short as 1e-5
    // is normalised to zero instead of being blown up to length one.
    EXPECT_EQ(LookRotation(Vector::Zero), Quaternion());
    EXPECT_EQ(Normalized(Vector3(1e-5f, 0, 0)), Vector::Zero);
    // Rotations are compared, not angles, because different triples can describe the same
    // rotation. At a pitch of 90 or 270 yaw and roll turn about the same axis, so the original
    // triple cannot be recovered.
    for (const Vector3& angles : {Vector3(10, 200, 30), Vector3(350, 0, 0), Vector3(90, 45, 0), Vector3(270, 45, 10)})
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.05f);
}

TEST(Maths, HalvesRoundToEven) {
    EXPECT_THAT((std::array{RoundToInt(0.5f), RoundToInt(1.5f), RoundToInt(2.5f), RoundToInt(-2.5f)}),
                testing::ElementsAre(0, 2, 2, -2));
}

TEST(Maths, EasesAndNoiseHaveNoJumps) {
    for (float t = 0; t < 1; t += 0.001f) {
        for (const Ease ease : EnumValues<Ease>())
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.05f) << EnumName(ease) << " at " << t;
        ASSERT_NEAR(PerlinNoise(t * 10 - 5, 0.3f), PerlinNoise(t * 10 - 4.99f, 0.3f), 0.02f);
    }
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
}

// Three values share 3000 draws, about 1000 each. Matching the entire map also proves that 2 never
// came up, and the fixed seed makes the counts repeatable. An empty range returns its bound.
TEST(RandomNumbers, AnIntegerRangeLeavesOutItsUpperBound) {
    RandomStream stream(5);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i)
        ++counts[stream.Range(-1, 2)];
    const auto aboutAThird = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    EXPECT_THAT(counts, testing::ElementsAre(testing::Pair(-1, aboutAThird), testing::Pair(0, aboutAThird),
                                             testing::Pair(1, aboutAThird)));
    EXPECT_EQ(stream.Range(4, 4), 4);
}

TEST(EnumNames, CoverTheWholeRangeAndKeepStrangersAsNumbers) {
    EXPECT_THAT(EnumValues<Fruit>(), testing::ElementsAre(Fruit::Rotten, Fruit::Apple, Fruit::Pear, Fruit::Durian));
    EXPECT_EQ(EnumTypeName<Fruit>(), "Fruit");
    EXPECT_EQ(ParseEnum<Fruit>("Durian"), Fruit::Durian);
    // Names are matched with their case.
    EXPECT_FALSE(ParseEnum<Fruit>("pear"));
    EXPECT_EQ(Format("{0} {1}", Fruit::Pear, static_cast<Fruit>(13)), "Pear 13");
}

TEST(Formatting, FollowsNumberStylesAndBearsBadPatterns) {
    EXPECT_EQ(Format("{1}/{0} {{x}}", "a", 2.5f), "2.5/a {x}");
    EXPECT_EQ(Format("{0:00}:{1:00}", 3, 125), "03:125");
    // -0.01 rounded to one decimal must lose its sign as well.
    EXPECT_EQ(Format("{0:N0} {1:N0} {2:0.##} {3:F1}", 1234567, -123, 1.5f, -0.01f), "1,234,567 -123 1.5 0.0");
    // Placeholders without a matching argument, and one that is never closed, stay in the text as
    // they are.
    EXPECT_EQ(Format("{3} {x} {-1} {0", 1), "{3} {x} {-1} {0");
    // 90061.9 s is a day, an hour, a minute and 1.9 seconds; the fraction is cut, not rounded.
    EXPECT_EQ(FormatSpan(FromSeconds(90061.9), "dd hh\\:mm\\:ss"), "01 01:01:01");
}

TEST(Formatting, ASpanKeepsWhatItsPatternHasNoPartFor) {
    // The largest unit in the pattern takes up what larger ones would have held: 366 days are 8784
    // hours, and 7262 s are 121 minutes and 2 seconds. A negative span is written without its
    // sign.
    const std::tuple<double, const char*, const char*> spans[] = {
        {366 * 86400 + 3, "hh:mm:ss", "8784:00:03"},
        {2 * 3600 + 62, "mm:ss", "121:02"},
        {400 * 86400 + 3661, "dd:hh:mm:ss", "400:01:01:01"},
        {-59, "mm:ss", "00:59"},
    };
    for (const auto& [seconds, pattern, text] : spans)
        EXPECT_EQ(FormatSpan(FromSeconds(seconds), pattern), text) << pattern;
}

TEST(Dates, OnlyFourteenDigitsOfARealDayParse) {
    // Several of these are 14 characters long and fail for another reason: 30 February,
    // separators, a leading plus, or hour 24.
    for (auto text : {"", "2027010412000", "20270230120000", "2027-01-04T120", "+0270104120000", "20270104240000"})
        EXPECT_FALSE(ParseDate(text)) << text;
    EXPECT_EQ(FormatDate(*ParseDate("20280229235959")), "20280229235959");
}

TEST(Dates, WhatIsWrittenIsReadBackEvenBeyondTheYearsItHolds) {
    using namespace std::chrono_literals;
    // Times outside the range are clamped to its ends when written, which keeps the year at four
    // digits and the text readable by ParseDate.
    const std::pair<DateTime, const char*> times[] = {
        {EarliestDate - 16h, "00010101000000"},
        {LatestDate + 1min, "99991231235959"},
        {LatestDate + 24h * 366 * 100, "99991231235959"},
        {EarliestDate, "00010101000000"},
    };
    for (const auto& [time, text] : times) {
        EXPECT_EQ(FormatDate(time), text);
        EXPECT_TRUE(ParseDate(FormatDate(time))) << text;
    }
}

} // namespace
} // namespace engine
