// SPDX-License-Identifier: GPL-3.0-or-later
#include "item_node.h"

#include "composed_form.h"
#include "directory_entries.h"
#include "file_system_error.h"
#include "folder_case.h"
#include "folder_handles.h"
#include "mount_points.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The chain from the root down to node; paths are built from it in one allocation, since a scan
// asks for one path per listed item.
QVarLengthArray<const ItemNode*, 32> chainTo(const ItemNode& node)
{
    QVarLengthArray<const ItemNode*, 32> chain;
    for (const ItemNode* n = &node; n; n = n->parent.data())
        chain.append(n);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// Windows-1252 gives every byte a character but these five, and the bytes below 0x20 and 0x7F
// are control characters, which no file name of the export holds.
bool isWindows1252Text(QByteArrayView bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte != 0x7F && byte != 0x81 && byte != 0x8D && byte != 0x8F &&
               byte != 0x90 && byte != 0x9D;
    });
}

} // namespace

ItemNode::~ItemNode()
{
    // Lets go of the folders above one at a time: a chain thousands of folders deep would
    // otherwise be released by as many nested destructors, and could run out of stack.
    NodePointer above = std::move(parent);
    while (above && above->ref.loadRelaxed() == 1) {
        NodePointer next = std::move(above->parent);
        above = std::move(next);
    }
}

QByteArray ItemNode::nativePath() const
{
    const auto chain = chainTo(*this);
    qsizetype size = 0;
    for (const ItemNode* n : chain) // a UTF-16 unit takes at most three bytes of UTF-8
        size += (n->nameGivesBytes() ? n->name.size() * 3 : n->nativeName().size()) + 1;
    QByteArray path;
    path.reserve(size);
    for (const ItemNode* n : chain) {
        if (!path.isEmpty() && !path.endsWith('/'))
            path += '/';
        path += n->nativeName();
    }
    return path;
}

QString ItemNode::relativePath() const
{
    const auto chain = chainTo(*this);
    qsizetype size = 0;
    for (const ItemNode* n : chain)
        size += n->name.size() + 1;
    QString path;
    path.reserve(size);
    for (qsizetype i = 1; i < chain.size(); ++i) {
        if (i > 1)
            path += QLatin1Char('/');
        path += chain[i]->name;
    }
    return path;
}

QByteArray ItemNode::nativeRelativePath() const
{
    const auto chain = chainTo(*this);
    QByteArray path;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        if (i > 1)
            path += '/';
        path += chain[i]->nativeName();
    }
    return path;
}

void ItemNode::setNativeName(const QByteArray& newName)
{
    setNames(newName, decodeFileName(newName));
}

void ItemNode::setNames(QByteArrayView nativeName, const DecodedName& decoded)
{
    m_nativeName = decoded.textGivesBytes
                       ? nullptr
                       : std::make_unique<const QByteArray>(nativeName.toByteArray());
    name = decoded.text;
    encoding = decoded.encoding;
}

void ItemNode::setRootPath(const QByteArray& path)
{
    const DecodedName last = decodeFileName(path.mid(path.lastIndexOf('/') + 1));
    m_nativeName = std::make_unique<const QByteArray>(path);
    name = last.text;
    encoding = last.encoding;
}

NodePointer ItemNode::copy() const
{
    NodePointer copied(new ItemNode);
    copied->encoding = encoding;
    copied->kind = kind;
    copied->otherFileSystem = otherFileSystem;
    copied->hiddenFlag = hiddenFlag;
    copied->forDisplay = forDisplay;
    copied->parent = parent;
    copied->name = name;
    copied->identity = identity;
    if (m_nativeName)
        copied->m_nativeName = std::make_unique<const QByteArray>(*m_nativeName);
    return copied;
}

void copyFoldersAbove(ItemNode& node)
{
    // The originals stay alive while they are copied, however the links change.
    const NodePointer originals = node.parent;
    NodePointer* link = &node.parent;
    for (const ItemNode* original = originals.data(); original;
         original = original->parent.data()) {
        *link = original->copy();
        link = &(*link)->parent;
    }
}

DecodedName decodeFileName(QByteArrayView nativeName)
{
    const bool ascii = std::all_of(nativeName.cbegin(), nativeName.cend(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return {QString::fromLatin1(nativeName), NameEncoding::Utf8, true};
    if (nativeName.isValidUtf8()) {
        // One normal form for every name, whatever the file system stores: a decomposed name is
        // weighed and shown like a composed one.
        const QString text = QString::fromUtf8(nativeName);
        QString composed = composedForm(text);
        const bool same = composed.constData() == text.constData() || composed == text;
        return {std::move(composed), NameEncoding::Utf8, same};
    }
    return {QString::fromUtf8(nativeName),
            isWindows1252Text(nativeName) ? NameEncoding::Windows1252Bytes : NameEncoding::NotText,
            false};
}

bool resolveNode(ItemNode& node, ItemStatus* found)
{
    if (!node.identity)
        return false;
    const FolderHandleScope scope;
    if (!node.parent) {
        const int fd = folderHandle(node);
        if (fd < 0)
            return false;
        const auto status = statusOfOpenFile(fd);
        if (found && status)
            *found = *status;
        return status.has_value();
    }
    const int folder = folderHandle(*node.parent);
    if (folder < 0)
        return false;
    auto status = statusIn(folder, node.nativeName().constData());
    if (!status || !node.identity->matches(*status)) {
        QByteArray newName;
        if (!findEntryByIdentity(folder, *node.identity, newName))
            return false;
        status = statusIn(folder, newName.constData());
        if (!status || !node.identity->matches(*status))
            return false;
        node.setNativeName(newName);
    }
    if (found)
        *found = *status;
    return true;
}

namespace {

ItemKind kindOfType(unsigned char type)
{
    switch (type) {
    case DT_DIR:
        return ItemKind::Directory;
    case DT_LNK:
        return ItemKind::Link;
    case DT_REG:
        return ItemKind::File;
    case DT_UNKNOWN:
        return ItemKind::Unknown;
    default:
        return ItemKind::Other;
    }
}

constexpr qint64 nanosecondsPerSecond = 1'000'000'000;

Timestamp shifted(Timestamp t, qint64 nanoseconds)
{
    const qint64 total = t.nanoseconds + nanoseconds;
    qint64 seconds = t.seconds + total / nanosecondsPerSecond;
    qint64 rest = total % nanosecondsPerSecond;
    if (rest < 0) {
        rest += nanosecondsPerSecond;
        --seconds;
    }
    return {seconds, rest};
}

// A folder not changed for this long before it is read holds only entries born well before the
// read: making, moving or renaming an entry changes its folder.
constexpr qint64 quietFolderNanoseconds = 200'000'000;
// The entries are then taken as born before the read less this much, which covers the file
// system stamping its items with a clock a little coarser than ours.
constexpr qint64 clockSlackNanoseconds = 50'000'000;

// On macOS every entry is looked at, also in a listing for display only: the hidden flag is in the
// entry's status alone, never in the listing.
#if defined(__APPLE__)
constexpr bool everyEntryIsLookedAt = true;
#else
constexpr bool everyEntryIsLookedAt = false;
#endif

std::optional<Timestamp> entriesBornBefore(const ItemStatus& folder, Timestamp readStarted)
{
    if (everyEntryIsLookedAt || !folder.birth || !folder.changed)
        return std::nullopt;
    if (*folder.changed >= shifted(readStarted, -quietFolderNanoseconds))
        return std::nullopt;
    return shifted(readStarted, -clockSlackNanoseconds);
}

} // namespace

DirectoryListing readDirectory(ItemNode& node)
{
    const FolderHandleScope scope;
    const Timestamp readStarted = fileSystemClockNow();
    // A folder opened just now was looked at as it was opened, after the read began.
    std::optional<ItemStatus> opened;
    const int fd = folderHandle(node, &opened);
    if (fd < 0)
        throw FileSystemError::fromErrno(node.nativePath(), errno);
    DirectoryListing listing;
    FolderMount mount;
    if (const auto status = opened ? opened : statusOfOpenFile(fd)) {
        listing.device = status->device;
        listing.entriesBornBefore = entriesBornBefore(*status, readStarted);
        mount = mountOfFolder(fd, *status);
    }
    listing.ignoresCase = folderIgnoresCase(fd, listing.device);

    // What the read gives is put in byte order while it is small; each entry is then decoded and
    // looked at, in that order.
    struct ReadEntry
    {
        qsizetype at; // in listing.names
        qsizetype size;
        unsigned char type;
        quint64 inode;
    };
    std::vector<ReadEntry> read;
    QByteArray& names = listing.names;
    const int readError = readDirectoryEntries(
        fd,
        [&read, &names](const RawDirectoryEntry& raw) {
            const auto size = qsizetype(std::strlen(raw.name));
            read.push_back({names.size(), size, raw.type, raw.inode});
            names.append(raw.name, size + 1); // with its zero byte
        },
        opened.has_value());
    if (readError != 0)
        throw FileSystemError::fromErrno(node.nativePath(), readError);
    const auto nameOf = [&names](const ReadEntry& entry) {
        return QByteArrayView(names.constData() + entry.at, entry.size);
    };
    std::sort(read.begin(), read.end(),
              [&nameOf](const ReadEntry& a, const ReadEntry& b) { return nameOf(a) < nameOf(b); });

    listing.entries.resize(read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        DirectoryEntry& entry = listing.entries[i];
        entry.nativeName = nameOf(read[i]);
        DecodedName decoded = decodeFileName(entry.nativeName);
        entry.name = std::move(decoded.text);
        entry.encoding = decoded.encoding;
        entry.nameGivesBytes = decoded.textGivesBytes;
        entry.kind = kindOfType(read[i].type);
        entry.inode = read[i].inode;
        // An entry listed without its inode cannot be known by the listing alone.
        const bool lookAtIt =
            everyEntryIsLookedAt ||
            (!node.forDisplay && (!listing.entriesBornBefore || entry.inode == 0)) ||
            entry.kind == ItemKind::Directory || entry.kind == ItemKind::Unknown;
        if (!lookAtIt)
            continue;
        if (const auto status = statusIn(fd, entry.nativeName.constData())) {
            entry.kind = status->kind;
            entry.hiddenFlag = status->hiddenFlag;
            // The status, not the listing, tells the identity: a mount point lists as the folder
            // underneath, and some file systems list one made-up inode for every entry
            // (exfat-fuse: 4294967295).
            entry.identity = ItemIdentity::of(*status);
            entry.otherFileSystem = isOtherMount(mount, fd, entry.nativeName.constData(), *status);
        }
    }
    return listing;
}
