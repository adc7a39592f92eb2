// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/numberreading.h"

#include "plot/spokennumbers.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view About = "\u30E4\u30AF";            // ヤク (約)
constexpr std::string_view Times = "\u30AB\u30B1\u30EB";      // カケル (×)
constexpr std::string_view Of = "\u30CE";                     // ノ (の)
constexpr std::string_view ToThePower = "\u30B8\u30E7\u30FC";  // ジョー (乗)
constexpr std::string_view Ten = "10";
constexpr char ExponentMark = 'e';

// "2e+616" as "2 × 10 の 616 乗", in words: the markup has no sign for the
// product, and a power's exponent would run on into the term after it.
void appendExponentForm(Reading& reading, std::string_view magnitude)
{
    const std::size_t mark = magnitude.find(ExponentMark);
    std::string_view exponent = magnitude.substr(mark + 1);
    if (exponent.starts_with('+'))
        exponent.remove_prefix(1);
    reading.formula(magnitude.substr(0, mark))
        .words(Times)
        .formula(Ten)
        .words(Of)
        .formula(exponent)
        .words(ToThePower);
}

}  // namespace

void appendMagnitude(Reading& reading, const WrittenNumber& number)
{
    if (number.rough)
        reading.words(About);
    if (!number.markup.empty())
        reading.formula(number.markup);
    else
        appendExponentForm(reading, number.magnitude);
}

void appendSigned(Reading& reading, const WrittenNumber& number)
{
    WrittenNumber magnitude = number;
    magnitude.rough = false;
    if (number.rough)
        reading.words(About);
    if (number.negative)
        reading.formula("-");
    appendMagnitude(reading, magnitude);
}
