/*
 * Keeps a tree of header nodes. Each node owns its children through a vector of unique_ptr and
 * also holds raw Parent, FirstChild and NextSibling links. Relink rebuilds those links after every
 * change to the vector. The sibling links form a ring, with the last child pointing back to the
 * first. Union replaces a run of siblings with one new node that owns them and spans their width.
 */
#include "grid/headtreenode.h"

#include <algorithm>
#include <iterator>

#include "core/exceptions.h"

namespace tv {

void THeadTreeNode::Relink() {
    FirstChild = children_.empty() ? nullptr : children_.front().get();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->Parent = this;
        // The modulo closes the ring: the last child's NextSibling is the first child, and a lone
        // child points to itself, so a walk must stop on returning to its start.
        children_[i]->NextSibling = children_[(i + 1) % children_.size()].get();
    }
}

void THeadTreeNode::FreeChildren() {
    // Frees the children with the vector; FirstChild is cleared so it doesn't point at a freed
    // node.
    children_.clear();
    FirstChild = nullptr;
}

THeadTreeNode* THeadTreeNode::AddChild(const std::string& caption, int width, int height) {
    children_.push_back(std::make_unique<THeadTreeNode>(caption, width, height));
    // Nodes don't move when the vector grows, only their owning pointers do. Relinking closes the
    // ring through the new last child.
    Relink();
    return children_.back().get();
}

int THeadTreeNode::ChildCount() const { return static_cast<int>(children_.size()); }

int THeadTreeNode::Level() const {
    int n = 0;
    // A root is level 0; each parent step above the node adds one.
    for (const THeadTreeNode* p = Parent; p; p = p->Parent) ++n;
    return n;
}

int THeadTreeNode::Depth() const {
    int d = 0;
    // A leaf has depth 0, and a node whose children are all leaves has depth 1.
    for (const auto& c : children_) d = std::max(d, c->Depth() + 1);
    return d;
}

// A root counts as its own last sibling. Otherwise the parent's list can't be empty, since it
// holds this node.
THeadTreeNode* THeadTreeNode::LastSibling() { return Parent ? Parent->children_.back().get() : this; }

THeadTreeNode* THeadTreeNode::Union(THeadTreeNode* from, THeadTreeNode* to, const std::string& caption, int height) {
    if (!from || !to || !from->Parent) throw Exception("Node not in Tree");
    THeadTreeNode* parent = from->Parent;
    if (to->Parent != parent) throw Exception("ATo not in level");
    auto& siblings = parent->children_;
    auto at = [&](const THeadTreeNode* n) {
        return std::find_if(siblings.begin(), siblings.end(), [n](const auto& c) { return c.get() == n; });
    };
    auto first = at(from), last = at(to);
    // The run goes from `from` to `to` without wrapping round the ring.
    if (last < first) throw Exception("ATo not in level");
    // Turns last into an end iterator, so the run includes to itself.
    ++last;

    auto node = std::make_unique<THeadTreeNode>(caption, 0, height);
    node->LineWidth = from->LineWidth;
    int width = 0;
    for (auto it = first; it != last; ++it) {
        (*it)->Height -= height;
        width += (*it)->Width + (*it)->LineWidth;
    }
    // Example: members 50 and 60 wide with LineWidth 1 sum to 51 + 61 = 112, less 1 gives 111. The
    // new node covers both and the line between them, but not the trailing line.
    if (node->LineWidth >= 1) width -= node->LineWidth;
    node->Width = width;
    // Moves ownership out and leaves empty slots in the parent's list. The first is then refilled
    // and the rest erased.
    node->children_.assign(std::make_move_iterator(first), std::make_move_iterator(last));
    node->Relink();
    THeadTreeNode* result = node.get();
    // The new node takes the run's place.
    *first = std::move(node);
    siblings.erase(std::next(first), last);
    // Closes the ring over the shortened list and resets the parent's FirstChild.
    parent->Relink();
    return result;
}

} // namespace tv
