// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// What decided a verdict, as its reason tells it.
enum class NameFlaw : unsigned char {
    None,
    OutsideExport,   // the present name holds a character the export cannot have garbled (ş, è)
    SymbolForLetter, // the losing name has a symbol where a letter belongs (k¿kken)
    CaseBreak,       // the losing name has a letter whose case breaks its word (CafŽ)
    Fits,            // the winning name's character fits its place and the other one does not
};

enum class NameVerdict : unsigned char {
    Repair,         // the repair is the more plausible name, clearly
    LooksCorrect,   // the present name is the more plausible name, clearly
    PartlyRepaired, // part of the present name is right and part garbled
    Open,           // the name's own evidence is weak either way: the tree's prior may settle it
};

// A row keeps it in five bytes.
struct NameJudgement
{
    NameVerdict verdict = NameVerdict::Open;
    NameFlaw flaw = NameFlaw::None;
    // The place that decided (an index into the names, at most 255); for a partly repaired name
    // the place that is right already, and in otherAt the one that still needs repair.
    quint8 at = 0;
    quint8 otherAt = 0;
    // The row's own evidence for the repair, in eighths of a bit (within ±16 bits), where the
    // verdict is Repair, LooksCorrect or Open and no character the export cannot write decided.
    qint8 evidence = 0;
};

// What settled a flagged row: its own names, the reading of its raw bytes, or nothing, for a row
// whose evidence is too weak to tell. (A row keeps it in two bits.)
enum class FlagGround : unsigned char { None, OwnNames, RawBytesReading, Uncertain };
