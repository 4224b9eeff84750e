// Collections: items, moves, ids, assignment and the counting of updates.
#include <gtest/gtest.h>

#include "components/fixtures.h"
#include "core/collection.h"
#include "core/exceptions.h"

using namespace tv;
using fx::TTestItem;

namespace {

// Records every Update call: the item, or null for the whole collection.
class TRecordingCollection : public TCollection {
    // Overrides Update and Notify to record each call with its item instead of acting on it.
    TV_CLASS(TRecordingCollection, TCollection)
public:
    TRecordingCollection() : TCollection(TTestItem::StaticClass()) {}
    std::vector<TCollectionItem*> updates;
    std::vector<std::pair<TCollectionItem*, TCollectionNotification>> notices;

protected:
    // Update receives null for a change to the whole collection, and the item itself for a change
    // to one item.
    void Update(TCollectionItem* item) override { updates.push_back(item); }
    void Notify(TCollectionItem* item, TCollectionNotification action) override { notices.emplace_back(item, action); }
};

// An item class whose only constructor names the collection.
class TStrictItem : public TCollectionItem {
    TV_CLASS(TStrictItem, TCollectionItem)
public:
    // This is the only constructor, so the test below checks that the collection builds items of
    // its item class through it.
    explicit TStrictItem(TCollection* collection) : TCollectionItem(collection) {}
};

// Yields null when the item at i is not a TTestItem.
TTestItem* Item(TCollection& c, int i) { return dynamic_cast<TTestItem*>(c.Items(i)); }

TEST(Collection, UpdatesInsideBeginEndCollapseIntoOneAtTheLastEnd) {
    TRecordingCollection c;
    auto* a = dynamic_cast<TTestItem*>(c.Add());
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(c.updates.size(), 1u);
    EXPECT_EQ(c.updates[0], nullptr);
    a->SetCaption("x");
    ASSERT_EQ(c.updates.size(), 2u);
    EXPECT_EQ(c.updates[1], a); // a change of one item names it

    c.updates.clear();
    // BeginUpdate calls nest as a count. While the count is above zero, Update is held back; the
    // last EndUpdate then issues one Update(null) for every held change: two begins and three
    // changes lead to a single call.
    c.BeginUpdate();
    c.BeginUpdate();
    c.Add();
    a->SetCaption("y");
    c.Delete(0);
    c.EndUpdate();
    EXPECT_TRUE(c.updates.empty());
    // After the first EndUpdate the count is still 1, so updates stay suppressed.
    EXPECT_EQ(c.UpdateCount(), 1);
    c.EndUpdate();
    EXPECT_EQ(c.updates, (std::vector<TCollectionItem*>{nullptr}));
    EXPECT_EQ(c.Count(), 1);
}

TEST(Collection, IndexMovesAndIdsStayWithTheirItems) {
    TRecordingCollection c;
    for (const char* s : {"a", "b", "c", "d"}) dynamic_cast<TTestItem*>(c.Add())->SetCaption(s);
    auto* d = Item(c, 3);
    int idOfD = d->ID();
    // Moving d from index 3 to 0 shifts a, b and c to indexes 1 to 3. The ID moves with d.
    d->SetIndex(0);
    EXPECT_EQ(Item(c, 0)->Caption(), "d");
    EXPECT_EQ(Item(c, 1)->Caption(), "a");
    EXPECT_EQ(d->Index(), 0);
    EXPECT_EQ(c.FindItemID(idOfD), d);
    // 99 is past the last index, 3, so the move is clamped to the end.
    d->SetIndex(99); // clamped to the end
    EXPECT_EQ(d->Index(), 3);

    c.Delete(0);
    auto* e = dynamic_cast<TTestItem*>(c.Add());
    // IDs keep counting up after a deletion, so a new item gets an ID above every earlier one.
    EXPECT_GT(e->ID(), idOfD); // ids are not reused
    // A lookup for an ID that no live item holds returns null instead of raising.
    EXPECT_EQ(c.FindItemID(0), nullptr);

    auto* inserted = c.Insert(1);
    EXPECT_EQ(inserted->Index(), 1);
    // An index equal to Count is out of range and raises EListError.
    EXPECT_THROW(c.Items(c.Count()), EListError);
}

TEST(Collection, CreatesItemsOfItsItemClass) {
    TCollection c(TStrictItem::StaticClass());
    EXPECT_NE(dynamic_cast<TStrictItem*>(c.Add()), nullptr);
    EXPECT_EQ(c.Count(), 1);
    TCollection abstract(TCollectionItem::StaticClass());
    // Even with the base TCollectionItem as item class, Add returns an item.
    EXPECT_NE(abstract.Add(), nullptr);
}

TEST(Collection, FreeingAnItemTakesItOutWithANotice) {
    TRecordingCollection c;
    auto* a = c.Add();
    auto* b = c.Add();
    c.notices.clear();
    // Deleting an item directly takes it out of its collection, with one cnExtracting notice.
    // Delete gives two notices, the first of them cnDeleting.
    delete a;
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Items(0), b);
    ASSERT_EQ(c.notices.size(), 1u);
    EXPECT_EQ(c.notices[0].second, TCollectionNotification::cnExtracting);
    c.notices.clear();
    c.Delete(0);
    ASSERT_EQ(c.notices.size(), 2u);
    EXPECT_EQ(c.notices[0].second, TCollectionNotification::cnDeleting);
}

TEST(Collection, AssignCopiesItemsAndMovingBetweenCollectionsWorks) {
    TRecordingCollection source, dest;
    dynamic_cast<TTestItem*>(source.Add())->SetCaption("uno");
    dynamic_cast<TTestItem*>(source.Add())->SetValue(2.5);
    dest.Add();
    dest.updates.clear();
    // Assign replaces dest's item with copies of source's items, made through TTestItem::Assign,
    // and reports it as one Update(null) instead of one per item.
    dest.Assign(&source);
    ASSERT_EQ(dest.Count(), 2);
    EXPECT_EQ(Item(dest, 0)->Caption(), "uno");
    EXPECT_EQ(Item(dest, 1)->Value(), 2.5);
    EXPECT_EQ(dest.updates, (std::vector<TCollectionItem*>{nullptr}));

    TCollectionItem* moved = source.Items(0);
    // SetCollection removes the item from source and appends it to dest.
    moved->SetCollection(&dest);
    EXPECT_EQ(source.Count(), 1);
    EXPECT_EQ(dest.Count(), 3);
    EXPECT_EQ(moved->Collection(), &dest);
}

TEST(Collection, NamePathFollowsTheOwnersProperty) {
    fx::RegisterFixtures();
    fx::TTestControl grid;
    grid.SetName("Grid1");
    TCollectionItem* item = grid.Items()->Add();
    grid.Items()->Add();
    // The collection's path is the owner's name plus the property name, and an item's path adds
    // its index in brackets. With nothing else set, DisplayName here equals the class name.
    EXPECT_EQ(grid.Items()->GetNamePath(), "Grid1.Items");
    EXPECT_EQ(grid.Items()->Items(1)->GetNamePath(), "Grid1.Items[1]");
    EXPECT_EQ(item->DisplayName(), "TTestItem");
    EXPECT_EQ(item->GetOwner(), grid.Items());
}

} // namespace

namespace {

TEST(Collection, EqualWhenStoredAlike) {
    fx::TTestControl a, b;
    // CollectionsEqual compares what the collections would store. Two empty ones match, different
    // captions do not, and a collection of another item class does not match a TTestItem one.
    EXPECT_TRUE(CollectionsEqual(a.Items(), b.Items()));
    dynamic_cast<TTestItem*>(a.Items()->Add())->SetCaption("x");
    EXPECT_FALSE(CollectionsEqual(a.Items(), b.Items()));
    dynamic_cast<TTestItem*>(b.Items()->Add())->SetCaption("y");
    EXPECT_FALSE(CollectionsEqual(a.Items(), b.Items()));
    dynamic_cast<TTestItem*>(b.Items()->Items(0))->SetCaption("x");
    EXPECT_TRUE(CollectionsEqual(a.Items(), b.Items()));
    TCollection plain;
    plain.Add();
    EXPECT_FALSE(CollectionsEqual(a.Items(), &plain)); // other item class
}

} // namespace
