#pragma once

#include "json_writer.h"

#include "engine/correction_state.h"
#include "engine/deletion_run.h"
#include "engine/renaming_run.h"

#include <QString>

#include <optional>

// A renaming or deletion run as the command line reports it, with the scan made after it. The
// scan is missing when the run or the scan after it failed.
void writeRenameJson(JsonWriter& json, const RenameRunResult& result,
                     const std::optional<CorrectionState>& after);
QString renameToText(const RenameRunResult& result, const std::optional<CorrectionState>& after);
void writeDeletionJson(JsonWriter& json, const DeletionRunResult& result,
                       const std::optional<CorrectionState>& after);
QString deletionToText(const DeletionRunResult& result,
                       const std::optional<CorrectionState>& after);
