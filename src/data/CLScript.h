/** @file CLScript.h The node of the save tree, with its reference count. */
#pragma once

#include "data/CNodePool.h"
#include "data/CTQID.h"

#include <cstddef>
#include <cstdint>

class CLIdentifier;
class CLSList;
class CLSymbol;
class CScriptReader;

/// One node of the tree that a saved object builds of its block. Every node is an
/// allocation of its own (of the node pool) and is shared by reference count: a parent (a list, a symbol)
/// takes one reference to each child and releases it when destroyed, and a node whose
/// last reference is released destroys itself. The root belongs to its maker, which
/// deletes it directly once it is written, whatever its count.
///
/// The accessors answer 0, the empty text, null or the null id for what a node does not
/// hold, so a reader of a tree never needs to know the class of a node first.
class CLScript {
public:
    /// Kinds the makers give their nodes.
    static constexpr std::uint32_t kKindKeywordSymbol = 0; ///< a symbol named by a keyword
    static constexpr std::uint32_t kKindList = 2;
    static constexpr std::uint32_t kKindInteger = 4;
    static constexpr std::uint32_t kKindFloat = 5;
    static constexpr std::uint32_t kKindBool = 6;
    static constexpr std::uint32_t kKindString = 7;
    static constexpr std::uint32_t kKindIdentifier = 10;
    static constexpr std::uint32_t kKindNamedSymbol = 13;  ///< a symbol named by a text

    explicit CLScript(std::uint32_t kind) : kind_(kind) {}
    virtual ~CLScript() = default;

    CLScript(const CLScript&) = delete;
    CLScript& operator=(const CLScript&) = delete;

    /// Every node, of whatever class, lives in the node pool: a save makes and frees
    /// millions. The virtual destructor hands the freeing the node's own size.
    static void* operator new(std::size_t size) { return CNodePool::Allocate(size); }
    static void operator delete(void* node, std::size_t size) noexcept { CNodePool::Free(node, size); }

    std::uint32_t GetKind() const { return kind_; }
    std::int32_t GetReferenceCount() const { return references_; }

    /// Takes one reference to the node.
    void AddReference() { ++references_; }
    /// Gives back one reference; the node destroys itself, and so releases what it
    /// holds, when no reference is left. The node must not be used afterwards.
    void Release();

    /// The keyword id of an identifier, or of a symbol's name; 0 otherwise.
    virtual std::uint32_t GetKeyword() const { return 0; }
    virtual std::int32_t GetInteger() const { return 0; }
    virtual float GetFloat() const { return 0.0f; }
    virtual std::uint32_t GetBool() const { return 0; }
    /// A string's text; the empty text for other nodes.
    virtual const char* GetString() const { return ""; }
    /// The identifier's own text, or that of a symbol's name; the empty text otherwise.
    virtual const char* GetText() const;
    virtual CTQID GetID() const { return CTQID{}; }

    virtual const CLSList* AsSList() const { return nullptr; }
    /// The identifier itself, or a symbol's name.
    virtual const CLIdentifier* AsIdentifier() const { return nullptr; }
    virtual const CLSymbol* AsSymbol() const { return nullptr; }
    /// A symbol's value; any other node is its own value.
    virtual const CLScript* GetValue() const { return this; }

    /// Literals (numbers, texts, identifiers and lists) answer true, symbols false.
    virtual bool IsLiteral() const { return false; }
    virtual bool IsSymbol() const { return false; }

    /// Writes the node as tokens through the writer at the nesting depth (0 for a
    /// section). Returns 0, or the first failing token write's result (-2).
    virtual int Write(CScriptReader& writer, int depth);

private:
    std::uint32_t kind_;
    std::int32_t references_ = 0;
};
