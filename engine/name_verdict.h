// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>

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

// What settled a flagged row: its own names, the reading of its raw bytes, or, where its names
// left it open, the other rows of the folder. (A row keeps it in two bits.)
enum class FlagGround : unsigned char { None, OwnNames, RawBytesReading, Folder };
