// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <array>

// How plausible a name is as text that people write, where its repair changes it: a character
// n-gram model learned from real prose in thirty-one languages (scripts/make-text-model.py), and
// the letter case of each word. Its unit is the bit: a group that scores +5 makes the repair 32
// times as likely as the present name, whatever the language.
namespace TextModel {

// Changed places closer than the model's order, which it can only weigh together.
struct ChangeGroup
{
    double bits = 0;     // log2 P(repaired) - log2 P(present) over the text the change touches
    qsizetype first = 0; // the group's first and last changed place (UTF-16 indexes)
    qsizetype last = 0;
};

struct Comparison
{
    // A name has at most a few dozen groups; any beyond the last slot join the last one.
    std::array<ChangeGroup, 24> groups;
    qsizetype count = 0;
    double bits() const;
};

// present against its repair, which has the same length and differs from it in single units.
// Allocates nothing for names of up to kMaximumLength units; longer ones are weighed on their
// first kMaximumLength units.
Comparison compare(QStringView present, QStringView repaired);
constexpr qsizetype kMaximumLength = 1024;

// The least plausible character outside ASCII of text: the place whose character and the symbol
// after it have the lowest log2 P given what comes before, with that sum; -1 and 0 where text
// is all ASCII. Reads text once.
struct Place
{
    qsizetype at = -1;
    double bits = 0;
};
Place leastPlausibleCharacter(QStringView text);

} // namespace TextModel
