#include "name_judgement.h"

#include "platform/core/interface_texts.h"

void judgeRows(QList<CorrectionRow>& rows)
{
    const QString typical = Texts::kCharactersTypicallyNeedingConversion();
    for (CorrectionRow& row : rows) {
        row.looksCorrect = looksCorrectAlready(row, typical);
        row.partlyRepaired = false;
        row.judgementReason.clear();
    }
}
