// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "correction_state.h"

#include <QChar>
#include <QList>
#include <QString>

// What is wrong with a character of a name, as the reason for a verdict tells it.
enum class NameFlaw : unsigned char {
    None,
    SymbolForLetter, // a symbol or punctuation mark where a letter belongs (k¿kken)
    CaseBreak,       // a letter whose case breaks its word (CafŽ, DŸsseldorf)
    NotTyped,        // a character no one types in a file name (ﬂ, √, ¯, the Apple logo)
    OtherScript,     // a letter of another script beside Latin letters (π, Ω)
    RareLetter,      // a letter hardly any language uses, where the other name has a common one
    MisplacedMark,   // punctuation or a symbol where it does not belong (€ before a letter)
};

enum class NameVerdict : unsigned char {
    Repair,         // the repair is the more plausible name
    LooksCorrect,   // the present name is the more plausible name
    PartlyRepaired, // part of the present name is right and part garbled
    Open,           // the name's own characters leave it open
};

struct NameJudgement
{
    NameVerdict verdict = NameVerdict::Open;
    // The character that decided, in the name that loses, and what is wrong with it; for a partly
    // repaired name the right character of the present name and one that still needs repair.
    NameFlaw flaw = NameFlaw::None;
    QChar decisive;
    QChar other;
};

// Weighs a present name (NFC) against its repair, which differs from it in single UTF-16 units,
// place by place where they differ. Allocates nothing.
NameJudgement judgeName(QStringView present, QStringView repaired);

// Weighs a repair read from a name's raw Windows-1252 bytes: a verdict of LooksCorrect means that
// the reading is no plausible name either (Sm°rrebr°d), so that renaming would not mend it.
NameJudgement judgeRawBytesReading(QStringView repaired);

// Decides for every row whether its present name or its repair is the more plausible file name,
// and sets the row's looksCorrect, partlyRepaired and judgementReason. Each row is judged on its
// own names; what the other rows show only settles the rows that their own names leave open, and
// a row still open counts as looking correct.
void judgeRows(QList<CorrectionRow>& rows);
