// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_locator.h"

#include "folder_item.h"
#include "item_node.h"

FileLocator::FileLocator() = default;
FileLocator::FileLocator(NodePointer node) : m_node(std::move(node)) {}
FileLocator::FileLocator(const FileLocator&) = default;
FileLocator::FileLocator(FileLocator&&) noexcept = default;
FileLocator& FileLocator::operator=(const FileLocator&) = default;
FileLocator& FileLocator::operator=(FileLocator&&) noexcept = default;
FileLocator::~FileLocator() = default;

QString FileLocator::path() const
{
    return m_node ? QString::fromUtf8(m_node->nativePath()) : QString();
}

QString FileLocator::relativePath() const
{
    return m_node ? m_node->relativePath() : QString();
}

QByteArray FileLocator::nativeRelativePath() const
{
    return m_node ? m_node->nativeRelativePath() : QByteArray();
}

const void* FileLocator::folderId() const
{
    return m_node ? m_node->parent.data() : nullptr;
}

FileLocator FileLocator::folder() const
{
    return m_node ? FileLocator(m_node->parent) : FileLocator();
}

QString FileLocator::name() const
{
    return m_node ? m_node->name : QString();
}

QByteArray FileLocator::nativeName() const
{
    return m_node ? m_node->nativeName() : QByteArray();
}

bool FileLocator::nameGivesBytes() const
{
    return m_node && m_node->nameGivesBytes();
}

ItemKey FileLocator::key() const
{
    if (!m_node || !m_node->identity)
        return {};
    return {m_node->identity->device, m_node->identity->inode};
}

std::optional<RecordedIdentity> FileLocator::recordedIdentity() const
{
    if (!m_node || !m_node->identity)
        return std::nullopt;
    const ItemIdentity& identity = *m_node->identity;
    RecordedIdentity recorded{identity.inode, std::nullopt, std::nullopt};
    if (identity.birthKind == ItemIdentity::Birth::Exact)
        recorded.birth = identity.birth();
    else if (identity.birthKind == ItemIdentity::Birth::ChangedAt)
        recorded.changed = identity.birth();
    return recorded;
}

std::optional<FolderItem> GetFolderItem(const FileLocator& locator)
{
    ItemStatus status;
    if (!locator.m_node || !resolveNode(*locator.m_node, &status))
        return std::nullopt;
    // The item may have changed kind only by being replaced, which resolving rules out; its kind
    // is taken from the look just made all the same, since the caller acts on it now.
    locator.m_node->kind = status.kind;
    return FolderItem(locator.m_node);
}

std::optional<FolderItem> itemWithoutWitness(const FileLocator& locator)
{
    const ItemNode* node = locator.m_node.data();
    if (!node || !node->identity || node->identity->birthKind != ItemIdentity::Birth::ChangedAt)
        return std::nullopt;
    // A node of its own: the locator's keeps its witness and its name.
    auto probe = NodePointer(new ItemNode);
    probe->parent = node->parent;
    probe->setNativeName(node->nativeName());
    probe->kind = node->kind;
    probe->identity = node->identity->withoutWitness();
    if (!resolveNode(*probe, nullptr))
        return std::nullopt;
    return FolderItem(std::move(probe));
}

std::optional<FolderItem> recordedFolderItem(const FileLocator& locator)
{
    if (!locator.m_node || !locator.m_node->identity)
        return std::nullopt;
    return FolderItem(locator.m_node);
}
