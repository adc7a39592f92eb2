// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/exactcurve.h"

#include "model/exactnumber.h"
#include "model/windowstate.h"
#include "plot/plotrecord.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

namespace {

constexpr int FirstVertexIndex = 3;

// A box that holds a text a plot read, for the exact reading of its row.
class KeptBox : public TextBox {
public:
    explicit KeptBox(std::string_view text = {}) : text_(text) {}
    std::string text() const override { return std::string(text_); }
    void setText(std::string_view) override {}

private:
    std::string_view text_;
};

}  // namespace

std::optional<ExactCoefficients> exactCoefficientsOf(const DrawnCurve& curve)
{
    for (const ReadText& text : curve.source) {
        if (!text.text.whole())
            return std::nullopt;
    }
    std::array<KeptBox, 3> source{KeptBox(curve.source[0].text.view()),
                                  KeptBox(curve.source[1].text.view()),
                                  KeptBox(curve.source[2].text.view())};
    KeptBox other;
    WindowState state;
    state.generalRowIsSource = curve.generalRowIsSource;
    state.coefficients.a = curve.a;
    state.coefficients.b = curve.b;
    state.coefficients.c = curve.c;
    state.coefficients.p = curve.p;
    state.coefficients.q = curve.q;
    state.controls.coefficientBoxes.fill(&other);
    const int first = curve.generalRowIsSource ? 0 : FirstVertexIndex;
    for (int i = 0; i < 3; ++i)
        state.controls.coefficientBoxes[first + i] = &source[i];
    return exactCoefficients(state);
}

std::optional<mpq_class> exactDomainEnd(const ReadText& end)
{
    if (std::isinf(end.value) || !end.text.whole())
        return std::nullopt;
    const ExactNumber number = readExactNumber(end.text.view());
    if (number.reading == NumberReading::Number || number.reading == NumberReading::NoNumber)
        return number.value;
    return std::nullopt;
}
