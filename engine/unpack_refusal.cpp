// SPDX-License-Identifier: GPL-3.0-or-later
#include "unpack_refusal.h"

#include "platform/core/localized_string.h"

QString refusalText(UnpackRefusal reason)
{
    switch (reason) {
    case UnpackRefusal::LeadsOutside:
        //% "Its path leads out of the folder (“..”)."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kUnpackRefusedLeadsOutside"),
                                        u"Its path leads out of the folder (“..”).", {});
    case UnpackRefusal::AbsolutePath:
        //% "Its path begins at the top of a disk."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kUnpackRefusedAbsolutePath"),
                                        u"Its path begins at the top of a disk.", {});
    case UnpackRefusal::DriveLetter:
        //% "Its path begins with a Windows drive."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kUnpackRefusedDriveLetter"),
                                        u"Its path begins with a Windows drive.", {});
    case UnpackRefusal::NotText:
        //% "Its name cannot be read as text."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kUnpackRefusedNotText"),
                                        u"Its name cannot be read as text.", {});
    case UnpackRefusal::Link:
        //% "It is a link."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kUnpackRefusedLink"), u"It is a link.",
                                        {});
    case UnpackRefusal::NotFileOrFolder:
        //% "It is neither a file nor a folder."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kUnpackRefusedNotFileOrFolder"),
                                        u"It is neither a file nor a folder.", {});
    case UnpackRefusal::SameNameAsEarlier:
        //% "An earlier entry has the same name."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kUnpackRefusedSameName"),
                                        u"An earlier entry has the same name.", {});
    case UnpackRefusal::InsideFile:
        //% "An earlier entry is a file where its folder would be."
        return SystemGetLocalizedString(QT_TRID_NOOP("Engine.kUnpackRefusedInsideFile"),
                                        u"An earlier entry is a file where its folder would be.",
                                        {});
    }
    return {};
}
