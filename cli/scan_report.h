// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/correction_state.h"
#include "engine/json_writer.h"

#include "console_output.h"

#include <QString>

// A scan as the command line reports it to a person (the JSON is in engine/rename_report.h).
void writeScanText(TextOut& text, const CorrectionState& state);

// A name or path as one line of text: newlines, tabs and other control characters written as
// escapes ("\n", "\t", "\x1B"), so that every item stays on a line of its own.
QString lineSafe(const QString& text);
