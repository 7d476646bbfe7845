// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <array>
#include <vector>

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

// Which languages the names of one tree are in, as their letters tell: what each of its names is
// likely in before its own letters are read. A school's export is in a language or two, which a
// short name alone (È usado, skötrum) does not tell.
class TreeLanguages
{
public:
    // Adds a name of the tree: present as it stands and its repair, read where the two agree.
    // A name whose reading is known (the row's own evidence has told it) is added as that
    // reading twice.
    void add(QStringView present, QStringView repaired);
    // Estimates the tree's languages from the names added, as the shares of a mixture of them
    // (expectation maximisation, kRounds rounds), with kPseudoNames names' worth of the
    // languages' shares in names at large, so that a folder of one or two names counts for
    // little. Since a name's accented letters count, a few names tell a language well: with 10
    // names' worth, a Swedish folder of 40 names still gave Latvian and Slovak enough weight for
    // their š to outweigh Swedish's ö in skötrum. (bench/judgement.sh weighed 1, 2, 4 and 10: 2
    // changes a tenth fewer correct names than 10 in folders of 70% garbled names and leaves an
    // eighth fewer garbled ones; 1 hardly differs from 2.)
    void estimate();
    // How likely a name of the tree is in language l (as the table orders them), before its own
    // letters; before estimate(), as likely as in names at large.
    double prior(int l) const;

    static constexpr int kMaximumLanguages = 32;
    static constexpr double kPseudoNames = 2;
    static constexpr int kRounds = 8;

private:
    // For each name, how much its letters count for each language (LanguageMix::likelihood).
    std::vector<std::array<float, kMaximumLanguages>> m_likelihoods;
    std::array<double, kMaximumLanguages> m_prior{};
    bool m_estimated = false;
};

// present against its repair, which has the same length and differs from it in single units,
// the name's language told by its letters and, where given, by the languages of its tree. Both
// are read without their extension and without the number they begin with ("07 Ärzte.docx").
// Allocates nothing for names of up to kMaximumLength units; longer ones are weighed on their
// first kMaximumLength units.
Comparison compare(QStringView present, QStringView repaired,
                   const TreeLanguages* tree = nullptr);
constexpr qsizetype kMaximumLength = 1024;

// A comparison's bits as the odds they stand for. Near even the model is surer than it is right
// (it weighs each unsure place as if the text knew it), by a factor that the training fits on
// names it did not read; far from even it is as sure as it says.
double calibrated(double bits);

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
