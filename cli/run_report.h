// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/correction_state.h"
#include "engine/deletion_run.h"
#include "engine/json_writer.h"
#include "engine/rename_report.h"

#include "console_output.h"

#include <QString>

#include <optional>

// A run as the command line reports it to a person, with the scan made after it when there is
// one; and the deletion run as JSON (the rename report's JSON is in engine/rename_report.h).
// verb: "Renamed" or "Gave back".
void writeRenameText(TextOut& text, const RenameReport& report, const char* doneHeading,
                     const char* refusedHeading);
void writeDeletionJson(JsonWriter& json, const DeletionRunResult& result,
                       const std::optional<CorrectionState>& after,
                       const std::optional<ReportedError>& error);
void writeDeletionText(TextOut& text, const DeletionRunResult& result,
                       const std::optional<CorrectionState>& after);
