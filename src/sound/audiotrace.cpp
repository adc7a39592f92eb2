// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/audiotrace.h"

#include "model/exacttext.h"
#include "plot/curvedescription.h"
#include "plot/exactcurve.h"
#include "plot/plotframe.h"
#include "plot/plotrecord.h"
#include "plot/plotwords.h"
#include "plot/shownrows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

constexpr double Extent = plotframe::GridExtent;
constexpr const char* NoCurve = "グラフはありません。";
constexpr const char* NoPoints = "注目する点はありません。";
constexpr const char* NoneLeft = "これより左に注目する点はありません。";
constexpr const char* NoneRight = "これより右に注目する点はありません。";
constexpr std::string_view Pause = "、";

// The tone of the trace point, long enough to hear its pitch and timbre.
constexpr double PointSeconds = 0.3;
// The silence before each kept curve's sweep, in which its formula is said:
// time for the words at a slow speaking rate (a sign or a digit is a word of
// two to four morae: イコール, マイナス, ニジョウ), and never less than a pause.
constexpr double SecondsPerCharacter = 0.3;
constexpr double PauseSeconds = 0.5;
// A sweep's seconds at the middle speed, and how many speed steps halve them.
constexpr int MiddleSpeed = 5;
constexpr double MiddleSeconds = 4;
constexpr double StepsPerHalving = 4;
// The trace's volume levels, the loudest at full scale.
constexpr int SoftestLevel = 1;
constexpr int LoudestLevel = 5;

// The seconds a screen reader takes to say a text, about: its characters
// other than blanks (UTF-8 lead bytes, not all bytes) at a slow rate.
double speakingSeconds(const std::string& text)
{
    const auto characters = std::count_if(text.begin(), text.end(), [](char byte) {
        return byte != ' ' && (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
    return std::max(PauseSeconds, static_cast<double>(characters) * SecondsPerCharacter);
}

std::string silentText()
{
    return "グラフはすべて" + std::string(plotwords::OffGrid) + "にあるため、音はありません。";
}

AudioTrace::Reply said(std::string text)
{
    AudioTrace::Reply reply;
    reply.spoken = std::move(text);
    return reply;
}

const DrawnCurve* newestCurve(const PlotRecord& record)
{
    return record.curvesKept() > 0 ? &record.curve(0) : nullptr;
}


bool audible(const Score& score)
{
    return std::any_of(score.tones.begin(), score.tones.end(),
                       [](const Tone& tone) { return tone.gain > 0; });
}

CurveX movedBy(const CurveX& x, int direction, bool fine)
{
    const mpq_class step = fine ? mpq_class(1, 10) : mpq_class(1);
    return clampedToXRange(shiftedX(x, direction < 0 ? mpq_class(-step) : step));
}

}  // namespace

double AudioTrace::sweepSeconds() const
{
    return MiddleSeconds * std::exp2((MiddleSpeed - speed_) / StepsPerHalving);
}

Score AudioTrace::atVolume(Score score) const
{
    score.volume = static_cast<double>(volumeLevel_) / LoudestLevel;
    return score;
}

AudioTrace::Reply AudioTrace::play(const PlotRecord& record)
{
    const DrawnCurve* curve = newestCurve(record);
    if (curve == nullptr)
        return said(NoCurve);
    if (tooLargeToDraw(*curve))
        return said(describeCurve(*curve));
    Reply reply;
    reply.stop = true;
    reply.score = atVolume(scoreOf(*curve, sweepSeconds()));
    if (!audible(reply.score)) {
        reply.spoken = silentText();
        reply.score = {};
    }
    return reply;
}

AudioTrace::Reply AudioTrace::playKept(const PlotRecord& record)
{
    if (newestCurve(record) == nullptr)
        return said(NoCurve);
    Reply reply;
    reply.stop = true;
    const double seconds = sweepSeconds();
    double offset = 0;
    for (int i = 0; i < record.curvesKept(); ++i) {
        const std::string formula = curveFormula(record.curve(i));
        if (!formula.empty()) {
            reply.later.push_back({offset, formula});
            offset += speakingSeconds(formula);
        }
        const Score sweep = scoreOf(record.curve(i), seconds);
        for (Tone tone : sweep.tones) {
            tone.start += offset;
            reply.score.tones.push_back(tone);
        }
        for (CueMark cue : sweep.cues) {
            cue.time += offset;
            reply.score.cues.push_back(cue);
        }
        offset += seconds;
        reply.score.seconds = offset;
    }
    reply.score = atVolume(std::move(reply.score));
    if (!audible(reply.score)) {
        reply.spoken = silentText();
        reply.score = {};
        reply.later.clear();
    }
    return reply;
}

AudioTrace::Reply AudioTrace::step(const PlotRecord& record, int direction, bool fine)
{
    const DrawnCurve* curve = newestCurve(record);
    if (curve == nullptr)
        return said(NoCurve);
    if (tooLargeToDraw(*curve))
        return said(describeCurve(*curve));
    if (traceX_)
        return moveTo(*curve, movedBy(*traceX_, direction, fine), "");
    if (curve->a == 0)
        return moveTo(*curve, exactX(0), "");
    const TraceStart start = nearestToVertex(*curve, direction);
    return moveTo(*curve, start.x,
                  start.atVertex ? std::string(plotwords::Vertex) + std::string(Pause)
                                 : vertexOffGrid(*curve));
}

AudioTrace::Reply AudioTrace::toEnd(const PlotRecord& record, int direction)
{
    const DrawnCurve* curve = newestCurve(record);
    if (curve == nullptr)
        return said(NoCurve);
    if (tooLargeToDraw(*curve))
        return said(describeCurve(*curve));
    const int end = direction < 0 ? 0 : 1;
    const ReadText& read = curve->domainEnds[end];
    if (curve->domainInForce && std::isfinite(read.value) && std::fabs(read.value) <= Extent) {
        CurveX x = doubleX(read.value);
        x.exact = exactDomainEnd(read);
        return moveTo(*curve, x, std::string(plotwords::DomainEnds[end]) + std::string(Pause));
    }
    return moveTo(*curve, exactX(end == 0 ? -Extent : Extent), "");
}

AudioTrace::Reply AudioTrace::jump(const PlotRecord& record, int direction)
{
    const DrawnCurve* curve = newestCurve(record);
    if (curve == nullptr)
        return said(NoCurve);
    if (tooLargeToDraw(*curve))
        return said(describeCurve(*curve));
    const std::vector<PointOfInterest> points = pointsOfInterest(*curve);
    if (points.empty())
        return ringAndTone(*curve, NoPoints);
    const PointOfInterest* target = nullptr;
    if (direction > 0) {
        const auto next = std::find_if(points.begin(), points.end(), [&](const PointOfInterest& p) {
            return !traceX_ || p.x > traceX_->value;
        });
        target = next == points.end() ? nullptr : &*next;
    } else {
        const auto previous = std::find_if(points.rbegin(), points.rend(),
                                           [&](const PointOfInterest& p) {
                                               return !traceX_ || p.x < traceX_->value;
                                           });
        target = previous == points.rend() ? nullptr : &*previous;
    }
    if (target == nullptr) {
        Reply reply = ringAndTone(*curve, direction > 0 ? NoneRight : NoneLeft);
        reply.score = {};
        reply.stop = false;
        return reply;
    }
    traceX_ = target->curveX;
    return ringAndTone(*curve, target->spoken + offGridNote(target->y));
}

AudioTrace::Reply AudioTrace::setSpeed(int digit)
{
    if (digit < 1 || digit > 9)
        return {};
    speed_ = digit;
    return said("速さ " + std::to_string(digit) + "（1 回の再生は約 "
                + approximateText(mpq_class(sweepSeconds())) + " 秒）");
}

AudioTrace::Reply AudioTrace::changeVolume(int direction)
{
    volumeLevel_ = std::clamp(volumeLevel_ + (direction < 0 ? -1 : 1), SoftestLevel, LoudestLevel);
    std::string text = "音量 " + std::to_string(volumeLevel_);
    if (volumeLevel_ == LoudestLevel)
        text += "（最大）";
    else if (volumeLevel_ == SoftestLevel)
        text += "（最小）";
    return said(text);
}

AudioTrace::Reply AudioTrace::escape()
{
    traceX_.reset();
    Reply reply;
    reply.stop = true;
    return reply;
}

std::string AudioTrace::pointReading(const PlotRecord& record) const
{
    const DrawnCurve* curve = newestCurve(record);
    if (!traceX_ || !curve)
        return {};
    return coordinatesReading(*curve, *traceX_);
}

void AudioTrace::plotted() { traceX_.reset(); }

AudioTrace::Reply AudioTrace::moveTo(const DrawnCurve& curve, const CurveX& x,
                                     const std::string& prefix)
{
    traceX_ = x;
    return ringAndTone(curve, prefix + spokenCoordinates(curve, x));
}

// The reply at the trace point: the text, the ring where the point is on
// the grid, and its tone.
AudioTrace::Reply AudioTrace::ringAndTone(const DrawnCurve& curve, std::string spoken) const
{
    Reply reply;
    reply.spoken = std::move(spoken);
    if (!traceX_)
        return reply;
    const double x = traceX_->value;
    const double y = yAt(curve, *traceX_);
    if (onGrid(y))
        reply.ring = TracePoint{x, y};
    reply.score = atVolume(pointScore(curve, x, PointSeconds));
    reply.stop = true;
    return reply;
}
