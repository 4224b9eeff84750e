// TList and TObjectList.
#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "core/lists.h"

using namespace tv;

namespace {

// Counts TCounted objects that currently exist. Each constructor adds one and the destructor takes
// one away, so a test can tell which objects a list has freed.
int alive = 0;
class TCounted : public TObject {
public:
    explicit TCounted(int v = 0) : value(v) { ++alive; }
    ~TCounted() override { --alive; }
    int value;
};

// The only valid index of a one-item list is 0, so -1, 1 and 5 all fail. The message repeats the
// index exactly as given, e.g. "List index out of bounds (5)".
TEST(List, OutOfBoundsIndexesRaiseTheListError) {
    TList list;
    int x = 1;
    list.Add(&x);
    for (int bad : {-1, 1, 5}) {
        try {
            list.Items(bad);
            FAIL() << bad;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(bad) + ")");
        }
    }
    // Index 2 lies past the end of a list holding one item.
    EXPECT_THROW(list.Insert(2, &x), EListError);
    EXPECT_THROW(list.Delete(1), EListError);
    EXPECT_THROW(list.Move(0, 1), EListError);
    TList empty;
    // First on an empty list raises rather than returning a null pointer.
    EXPECT_THROW(empty.First(), EListError);
}

TEST(List, SortMoveExchangeAndPack) {
    int v[] = {3, 1, 2};
    TList list;
    for (int& i : v) list.Add(&i);
    list.Add(nullptr);
    // Pack drops the nullptr added just before it and leaves the three int pointers.
    list.Pack();
    EXPECT_EQ(list.Count(), 3);
    // The comparator returns the difference of the pointed-to ints: negative, zero or positive.
    list.Sort([](void* a, void* b) { return *static_cast<int*>(a) - *static_cast<int*>(b); });
    EXPECT_EQ(*static_cast<int*>(list[0]), 1);
    EXPECT_EQ(*static_cast<int*>(list[2]), 3);
    // [1,2,3] becomes [3,1,2] after Move(2, 0), then [2,1,3] after Exchange(0, 2), so v[0] (value
    // 3) ends at index 2.
    list.Move(2, 0);
    EXPECT_EQ(*static_cast<int*>(list.First()), 3);
    list.Exchange(0, 2);
    EXPECT_EQ(*static_cast<int*>(list.Last()), 3);
    EXPECT_EQ(list.IndexOf(&v[0]), 2);
    // Remove returns the index the item had. The second call finds nothing and gives -1.
    EXPECT_EQ(list.Remove(&v[0]), 2);
    EXPECT_EQ(list.Remove(&v[0]), -1);
}

TEST(ObjectList, FreesWhatItOwnsButNotWhatIsExtracted) {
    alive = 0;
    {
        TObjectList list;
        auto* keep = new TCounted(1);
        list.Add(keep);
        list.Add(new TCounted(2));
        list.Add(new TCounted(3));
        EXPECT_EQ(alive, 3);
        // Delete frees the object at index 1 (value 2) as well as removing it.
        list.Delete(1);
        EXPECT_EQ(alive, 2);
        // Extract hands keep back without freeing it, so the test must delete it itself. Only the
        // value-3 object is left at index 0.
        EXPECT_EQ(list.Extract(keep), keep);
        EXPECT_EQ(alive, 2);
        delete keep;
        list.SetItems(0, new TCounted(4)); // replacing frees the old one
        EXPECT_EQ(alive, 1);
    }
    // The list's destructor frees the object that replaced the value-3 one.
    EXPECT_EQ(alive, 0);

    TCounted outside;
    {
        // false makes a list that does not own its items, so the stack object survives the list
        // going out of scope.
        TObjectList borrowed(false);
        borrowed.Add(&outside);
    }
    EXPECT_EQ(alive, 1);
}

TEST(ObjectList, FindInstanceOf) {
    TObjectList list(false);
    TObject plain;
    TList inner;
    TObjectList derived;
    list.Add(&plain);
    list.Add(&derived);
    list.Add(&inner);
    // With the default second argument only an object of exactly TList matches, so inner at index
    // 2 is found. Passing false accepts descendants, so the TObjectList at index 1 matches first.
    // A search starting at 3, past the last item, finds nothing.
    EXPECT_EQ(list.FindInstanceOf(TList::StaticClass()), 2);
    EXPECT_EQ(list.FindInstanceOf(TList::StaticClass(), false), 1);
    EXPECT_EQ(list.FindInstanceOf(TList::StaticClass(), true, 3), -1);
}

} // namespace
