#include "correction_state.h"

#include "platform/core/interface_texts.h"

bool renameEnabled(const CorrectionState& state)
{
    return !state.rows.isEmpty();
}

EmptyImagesSection emptyImagesSection(const CorrectionState& state)
{
    const qsizetype count = state.EmptyImagesFolders.size();
    if (count == 0)
        return {false, Texts::kWindowEmptyImagesFolders0(), false};
    if (count == 1)
        return {true, Texts::kWindowEmptyImagesFolders1(), true};
    // One pass over the template: the digits put in are not replaced again, so 10 stays 10.
    QString text = Texts::kWindowEmptyImagesFolders();
    text.replace(QLatin1Char('0'), QString::number(count));
    return {true, text, true};
}

bool looksAlreadyRepaired(const CorrectionState& state)
{
    return state.NumberOfCharactersToBeCorrected < state.NumberOfCharactersAlreadyCorrected;
}
