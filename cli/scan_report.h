#pragma once

#include "engine/correction_state.h"

#include <QJsonObject>
#include <QString>

// A scan as the command line reports it: as one JSON object, or as text for a person.
QJsonObject scanToJson(const CorrectionState& state);
QString scanToText(const CorrectionState& state);
