// SPDX-License-Identifier: GPL-3.0-or-later
#include "correction_state.h"

#include "name_repair.h"

#include "platform/core/interface_texts.h"
#include "platform/core/localized_string.h"

#include <QLocale>

QString notEnteredText(NotEnteredReason reason)
{
    switch (reason) {
    case NotEnteredReason::OtherFileSystem:
        //% "Another file system begins there."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kNotEnteredOtherFileSystem"),
                                        u"Another file system begins there.", {});
    case NotEnteredReason::NameNotText:
        //% "Its name is not text that can be read."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kNotEnteredNameNotText"),
                                        u"Its name is not text that can be read.", {});
    case NotEnteredReason::Link:
        //% "It is a link, which is never followed."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kNotEnteredLink"),
                                        u"It is a link, which is never followed.", {});
    case NotEnteredReason::WentAway:
        //% "It went away during the scan."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kNotEnteredWentAway"),
                                        u"It went away during the scan.", {});
    }
    return {};
}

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
    // One pass over the template: the digits put in are not replaced again, so 10 stays 10. The
    // count is written as the user's locale writes numbers, as every other count in the window.
    QString text = Texts::kWindowEmptyImagesFolders();
    text.replace(QLatin1Char('0'), QLocale().toString(qint64(count)));
    return {true, text, true};
}

bool looksAlreadyRepaired(const CorrectionState& state)
{
    return state.NumberOfCharactersToBeCorrected < state.NumberOfCharactersAlreadyCorrected;
}

bool looksAlreadyRepaired(const CorrectionState& state,
                          const std::function<bool(qsizetype index)>& chosen)
{
    const TypicalCharacterCounter typical(Texts::kCharactersTypicallyNeedingConversion());
    qint64 toBeCorrected = state.NumberOfCharactersToBeCorrected;
    qint64 alreadyCorrected = state.NumberOfCharactersAlreadyCorrected;
    bool allChosen = true;
    for (qsizetype index = 0; index < state.rows.size(); ++index) {
        if (chosen(index))
            continue;
        allChosen = false;
        const CorrectionRow& row = state.rows.at(index);
        toBeCorrected -= typical.count(row.repairedName);
        alreadyCorrected -= typical.count(row.name);
    }
    return allChosen ? looksAlreadyRepaired(state) : toBeCorrected < alreadyCorrected;
}

bool looksCorrectAlready(const CorrectionRow& row)
{
    return looksCorrectAlready(row, Texts::kCharactersTypicallyNeedingConversion());
}

bool looksCorrectAlready(const CorrectionRow& row, const QString& typicalCharacters)
{
    return CountTypicalCharacters(row.name, typicalCharacters) >
           CountTypicalCharacters(row.repairedName, typicalCharacters);
}
