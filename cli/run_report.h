#pragma once

#include "engine/correction_state.h"
#include "engine/deletion_run.h"
#include "engine/renaming_run.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// A renaming or deletion run as the command line reports it, with the scan made after it. The
// scan is missing when the run or the scan after it failed.
QJsonObject renameToJson(const RenameRunResult& result, const std::optional<CorrectionState>& after);
QString renameToText(const RenameRunResult& result, const std::optional<CorrectionState>& after);
QJsonObject deletionToJson(const DeletionRunResult& result, const std::optional<CorrectionState>& after);
QString deletionToText(const DeletionRunResult& result, const std::optional<CorrectionState>& after);
