#pragma once

#include "json_writer.h"

#include "engine/correction_state.h"

#include <QString>

// A scan as the command line reports it: as one JSON object, or as text for a person.
void writeScanJson(JsonWriter& json, const CorrectionState& state);
QString scanToText(const CorrectionState& state);
