// SPDX-License-Identifier: GPL-3.0-or-later
#include "braille/kanabraille.h"

#include <array>

namespace braille {

namespace {

struct PlainKana {
    char32_t kana;
    char32_t cell;
};

// The 清音 and the signs written in one cell, a row of the kana table a line.
// clang-format off
constexpr std::array<PlainKana, 48> PlainKanaCells{{
    {U'ア', cell(1)},    {U'イ', cell(12)},    {U'ウ', cell(14)},    {U'エ', cell(124)},    {U'オ', cell(24)},
    {U'カ', cell(16)},   {U'キ', cell(126)},   {U'ク', cell(146)},   {U'ケ', cell(1246)},   {U'コ', cell(246)},
    {U'サ', cell(156)},  {U'シ', cell(1256)},  {U'ス', cell(1456)},  {U'セ', cell(12456)},  {U'ソ', cell(2456)},
    {U'タ', cell(135)},  {U'チ', cell(1235)},  {U'ツ', cell(1345)},  {U'テ', cell(12345)},  {U'ト', cell(2345)},
    {U'ナ', cell(13)},   {U'ニ', cell(123)},   {U'ヌ', cell(134)},   {U'ネ', cell(1234)},   {U'ノ', cell(234)},
    {U'ハ', cell(136)},  {U'ヒ', cell(1236)},  {U'フ', cell(1346)},  {U'ヘ', cell(12346)},  {U'ホ', cell(2346)},
    {U'マ', cell(1356)}, {U'ミ', cell(12356)}, {U'ム', cell(13456)}, {U'メ', cell(123456)}, {U'モ', cell(23456)},
    {U'ヤ', cell(34)},                         {U'ユ', cell(346)},                          {U'ヨ', cell(345)},
    {U'ラ', cell(15)},   {U'リ', cell(125)},   {U'ル', cell(145)},   {U'レ', cell(1245)},   {U'ロ', cell(245)},
    {U'ワ', cell(3)},                                                                       {U'ヲ', cell(35)},
    {U'ン', cell(356)},  {U'ッ', cell(2)},     {U'ー', cell(25)},
}};
// clang-format on

// Each voiced kana above its 清音, place for place.
constexpr std::u32string_view Voiced = U"ガギグゲゴザジズゼゾダヂヅデドバビブベボ";
constexpr std::u32string_view VoicedBase = U"カキクケコサシスセソタチツテトハヒフヘホ";
constexpr std::u32string_view SemiVoiced = U"パピプペポ";
constexpr std::u32string_view SemiVoicedBase = U"ハヒフヘホ";

// The イ-column kana that take ャ ュ ョ, and the ア, ウ and オ of each row.
constexpr std::u32string_view ContractedHeads = U"キシチニヒミリ";
constexpr std::array<std::u32string_view, 7> ContractedRows{U"カクコ", U"サスソ", U"タツト",
                                                            U"ナヌノ", U"ハフホ", U"マムモ",
                                                            U"ラルロ"};
constexpr std::u32string_view SmallY = U"ャュョ";

constexpr char32_t FirstHiragana = U'ぁ';
constexpr char32_t LastHiragana = U'ゖ';
constexpr char32_t HiraganaToKatakana = U'ァ' - U'ぁ';

char32_t katakana(char32_t c)
{
    return c >= FirstHiragana && c <= LastHiragana ? c + HiraganaToKatakana : c;
}

// The one cell of a 清音 or sign, 0 for any other character.
char32_t plainCell(char32_t kana)
{
    for (const PlainKana& k : PlainKanaCells)
        if (k.kana == kana)
            return k.cell;
    return 0;
}

// A kana as its 清音 and the sign its voicing takes before it (0: none).
struct Voicing {
    char32_t base;
    char32_t mark;        // 濁音符 or 半濁音符 for a lone kana
    char32_t contracted;  // 拗音符, 拗濁音符 or 拗半濁音符 in a 拗音
};

Voicing voicing(char32_t kana)
{
    if (const auto v = Voiced.find(kana); v != std::u32string_view::npos)
        return {VoicedBase[v], sign::Voiced, sign::ContractedVoiced};
    if (const auto s = SemiVoiced.find(kana); s != std::u32string_view::npos)
        return {SemiVoicedBase[s], sign::SemiVoiced, sign::ContractedSemiVoiced};
    return {kana, 0, sign::Contracted};
}

}  // namespace

KanaSyllable kanaSyllable(std::u32string_view text)
{
    if (text.empty())
        return {};
    const Voicing first = voicing(katakana(text[0]));
    if (text.size() > 1) {
        const auto head = ContractedHeads.find(first.base);
        const auto small = SmallY.find(katakana(text[1]));
        if (head != std::u32string_view::npos && small != std::u32string_view::npos)
            return {{first.contracted, plainCell(ContractedRows[head][small])}, 2};
    }
    const char32_t base = plainCell(first.base);
    if (base == 0)
        return {};
    if (first.mark == 0)
        return {{base}, 1};
    return {{first.mark, base}, 1};
}

bool appendKanaWords(std::u32string_view words, Cells& out)
{
    bool known = true;
    while (!words.empty()) {
        if (words.front() == U' ') {
            out.push_back(sign::Blank);
            words.remove_prefix(1);
            continue;
        }
        const KanaSyllable syllable = kanaSyllable(words);
        known = known && syllable.length > 0;
        out += syllable.cells;
        words.remove_prefix(syllable.length > 0 ? syllable.length : 1);
    }
    return known;
}

}  // namespace braille
