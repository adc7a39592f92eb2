// SPDX-License-Identifier: GPL-3.0-or-later
// The PCM an output plays: read out in pieces as it is, and on a stop a
// short fade from the read position, never a cut.
#include "sound/qt/fadingpcm.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr std::size_t Frames = 1000;
constexpr std::size_t Fade = 100;
constexpr std::int16_t Level = 20000;

// A square wave at full level on both channels: every frame is loud, so a
// cut anywhere would show.
std::vector<std::int16_t> loud()
{
    std::vector<std::int16_t> samples(Frames * FadingPcm::Channels);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 8) % 2 ? Level : -Level;
    return samples;
}

std::vector<std::int16_t> readAll(FadingPcm& pcm, std::size_t piece)
{
    std::vector<std::int16_t> out;
    std::vector<std::int16_t> buffer(piece * FadingPcm::Channels);
    while (const std::size_t frames = pcm.read(buffer.data(), piece))
        out.insert(out.end(), buffer.begin(), buffer.begin() + frames * FadingPcm::Channels);
    return out;
}

}  // namespace

TEST(FadingPcm, ReadsThePcmAsItIsInAnyPieces)
{
    for (const std::size_t piece : {1u, 7u, 1000u, 4096u}) {
        FadingPcm pcm(loud(), Fade);
        EXPECT_EQ(readAll(pcm, piece), loud()) << "pieces of " << piece;
        EXPECT_TRUE(pcm.atEnd());
    }
}

// The fade at a stop: the frames from the read position on ramp down over
// the fade's length and then the sound ends; the last frame is below a
// third of the level before it, and the gain never rises.
TEST(FadingPcm, AStopFadesFromTheReadPositionAndEnds)
{
    FadingPcm pcm(loud(), Fade);
    std::vector<std::int16_t> head(300 * FadingPcm::Channels);
    ASSERT_EQ(pcm.read(head.data(), 300), 300u);
    pcm.fadeOut();
    const std::vector<std::int16_t> tail = readAll(pcm, 33);
    ASSERT_EQ(tail.size(), Fade * FadingPcm::Channels);
    const std::vector<std::int16_t> original = loud();
    double previousGain = 1;
    for (std::size_t k = 0; k < Fade; ++k) {
        const std::size_t i = (300 + k) * FadingPcm::Channels;
        const double gain = double(tail[k * FadingPcm::Channels]) / original[i];
        EXPECT_LE(gain, previousGain + 1e-4) << "frame " << k << " of the fade";
        EXPECT_GE(gain, 0);
        previousGain = gain;
    }
    EXPECT_LT(std::abs(tail[tail.size() - 1]), Level / 3 / 10);
    EXPECT_TRUE(pcm.atEnd());
}

TEST(FadingPcm, AStopNearTheEndKeepsThePcmsOwnEndAndASecondStopChangesNothing)
{
    FadingPcm pcm(loud(), Fade);
    std::vector<std::int16_t> head((Frames - 30) * FadingPcm::Channels);
    pcm.read(head.data(), Frames - 30);
    pcm.fadeOut();
    pcm.fadeOut();
    EXPECT_EQ(readAll(pcm, 8).size(), 30u * FadingPcm::Channels);
}

TEST(FadingPcm, AStopBeforeAnythingWasReadEndsAfterTheFadeAlone)
{
    FadingPcm pcm(loud(), Fade);
    pcm.fadeOut();
    EXPECT_EQ(readAll(pcm, 64).size(), Fade * FadingPcm::Channels);
}
