// Class information, the class registry, resource strings and unit start-up.
#include <gtest/gtest.h>

#include "core/collection.h"
#include "core/component.h"
#include "core/exceptions.h"
#include "core/lists.h"
#include "core/resourcestrings.h"
#include "core/rtlconsts.h"
#include "core/streams.h"
#include "core/stringlist.h"
#include "core/unitinit.h"

using namespace tv;

namespace {

// TBaseThing, TMiddleThing and TLeafThing form a three-step chain under TComponent, which the
// distance and registry tests below measure along.
class TBaseThing : public TComponent {
    TV_CLASS(TBaseThing, TComponent)
public:
    using TComponent::TComponent;
};
class TMiddleThing : public TBaseThing {
    TV_CLASS(TMiddleThing, TBaseThing)
public:
    using TBaseThing::TBaseThing;
};
class TLeafThing : public TMiddleThing {
    TV_CLASS(TLeafThing, TMiddleThing)
public:
    using TMiddleThing::TMiddleThing;
};
// The pure virtual Run makes this class abstract, so the factory test expects Create on its class
// to raise EInvalidOperation instead of building an instance.
class TAbstractThing : public TComponent {
    TV_CLASS(TAbstractThing, TComponent)
public:
    using TComponent::TComponent;
    virtual void Run() = 0;
};

TEST(ClassInfo, NameParentAndInheritance) {
    TLeafThing leaf;
    EXPECT_EQ(leaf.ClassName(), "TLeafThing");
    EXPECT_EQ(leaf.ClassParent(), TMiddleThing::StaticClass());
    EXPECT_EQ(leaf.ClassType(), TLeafThing::StaticClass());
    EXPECT_TRUE(leaf.InheritsFrom(TBaseThing::StaticClass()));
    EXPECT_TRUE(leaf.InheritsFrom(TObject::StaticClass()));
    EXPECT_FALSE(TBaseThing::StaticClass()->InheritsFrom(TLeafThing::StaticClass()));
    // ClassNameIs ignores case, so the all-lowercase name still matches.
    EXPECT_TRUE(leaf.ClassNameIs("tleafthing"));
    TStringList s;
    EXPECT_EQ(s.ClassParent()->ClassName(), "TStrings");
    // InheritanceDistance counts the steps upward from the first class to the second: Leaf to
    // Middle to Base is 2. Going downward is not inheritance, so the second call gives -1.
    EXPECT_EQ(InheritanceDistance(TLeafThing::StaticClass(), TBaseThing::StaticClass()), 2);
    EXPECT_EQ(InheritanceDistance(TBaseThing::StaticClass(), TLeafThing::StaticClass()), -1);
}

TEST(ClassInfo, TheFactoryCreatesComponentsWithTheirOwner) {
    TComponent owner;
    // Create on the class reference passes the owner to the constructor, so the new object reports
    // that owner.
    TObject* obj = TLeafThing::StaticClass()->Create(&owner);
    auto* leaf = dynamic_cast<TLeafThing*>(obj);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->Owner(), &owner);
    // With no argument Create still builds a concrete TStringList; nothing owns it, so it is
    // deleted at once.
    delete TStringList::StaticClass()->Create();
    EXPECT_THROW(TAbstractThing::StaticClass()->Create(&owner), EInvalidOperation);
    // The factory also refuses TStrings and raises the same error as it does for the abstract test
    // class.
    EXPECT_THROW(TStrings::StaticClass()->Create(), EInvalidOperation);
}

TEST(ClassRegistry, FindsRegisteredClassesByNameAndNamesTheMissingOne) {
    // TMiddleThing is not registered, so the lookups below can show both the found case and the
    // missing case.
    RegisterClasses({TBaseThing::StaticClass(), TLeafThing::StaticClass()});
    // FindClass matches registered names without regard to case.
    EXPECT_EQ(FindClass("tbasething"), TBaseThing::StaticClass());
    // For an unknown name GetClass returns null, while FindClass raises EClassNotFound with the
    // class named in the message.
    EXPECT_EQ(GetClass("TMiddleThing"), nullptr);
    try {
        FindClass("TMiddleThing");
        FAIL() << "no exception";
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message(), "Class TMiddleThing not found");
    }
    // The nearest registered class of the chain.
    EXPECT_EQ(NearestRegisteredClass(TMiddleThing::StaticClass()), TBaseThing::StaticClass());
    // NearestRegisteredClass walks up from the given class. Middle is not registered, so the walk
    // reaches Base; Leaf is registered and answers for itself.
    EXPECT_EQ(NearestRegisteredClass(TLeafThing::StaticClass()), TLeafThing::StaticClass());
    UnRegisterClass(TLeafThing::StaticClass());
    EXPECT_EQ(GetClass("TLeafThing"), nullptr);
    // Once Leaf is unregistered, its walk stops at Base. No class in TComponent's chain is
    // registered, so that lookup gives null.
    EXPECT_EQ(NearestRegisteredClass(TLeafThing::StaticClass()), TBaseThing::StaticClass());
    EXPECT_EQ(NearestRegisteredClass(TComponent::StaticClass()), nullptr);
}

TEST(ClassRegistry, NearestClassAmongCandidates) {
    const TClass candidates[] = {TComponent::StaticClass(), TMiddleThing::StaticClass(), TStrings::StaticClass()};
    // NearestClass picks the candidate with the shortest inheritance distance. For Leaf, Middle is
    // 1 step and TComponent is 3, so Middle wins. For Base only TComponent is an ancestor. TList
    // descends from none of the candidates, so the result is null.
    EXPECT_EQ(NearestClass(TLeafThing::StaticClass(), candidates), TMiddleThing::StaticClass());
    EXPECT_EQ(NearestClass(TBaseThing::StaticClass(), candidates), TComponent::StaticClass());
    EXPECT_EQ(NearestClass(TList::StaticClass(), candidates), nullptr);
}

// When neither side knows how to copy the other, Assign raises EConvertError naming both classes.
// A null source is reported as "nil".
TEST(Persistent, AssigningWhatNobodyKnowsRaisesTheAssignError) {
    TComponent a;
    TCollection c;
    try {
        a.Assign(&c);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Cannot assign a TCollection to a TComponent");
    }
    try {
        c.Assign(nullptr);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "Cannot assign a nil to a TCollection");
    }
}

// Declares a resource string with a fixed numeric id and its default text.
TV_RESOURCESTRING_ID(SGreeting, 65001, "Hola %s")

TEST(ResourceStrings, GoThroughTheInstalledLoaderAndTheDefaultComesBack) {
    EXPECT_EQ(LoadResString(SGreeting), "Hola %s");
    EXPECT_EQ(SGreeting.id, 65001);
    // SetResStringLoader returns the loader it replaces, which is empty here. The new loader gets
    // the base text from LoadResStringDefault, swaps one message for its translation and appends
    // "!" to every other text.
    TResStringLoader previous = SetResStringLoader([](const ResourceString& r) {
        std::string text = LoadResStringDefault(r);
        return text == "Stream read error" ? std::string("Error de lectura") : text + "!";
    });
    EXPECT_FALSE(previous);
    EXPECT_EQ(LoadResString(SGreeting), "Hola %s!");
    // The framework's own texts pass through it too.
    TMemoryStream empty;
    char c;
    try {
        // Reading a byte from an empty memory stream raises EReadError, and its message goes
        // through the installed loader.
        empty.ReadBuffer(&c, 1);
        ADD_FAILURE() << "no exception";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Error de lectura");
    }
    // Passing null restores the default lookup, so later tests see the untranslated texts.
    SetResStringLoader(nullptr);
    EXPECT_EQ(LoadResString(SGreeting), "Hola %s");
}

class UnitStartup : public ::testing::Test {
protected:
    void TearDown() override {
        // Every name a test registers is in this list. Unregistering them all keeps the global
        // unit table from carrying units over into the next test.
        for (const char* n : {"zeta", "serial", "translation", "grid", "skinning", "late", "broken", "after"})
            UnregisterUnit(n);
    }
    std::vector<std::string> log;
    // Registers a unit whose init and done callbacks append "init name" and "done name" to this
    // fixture's log.
    void Register(const char* name, int rank) {
        RegisterUnit(
            name, rank, [this, name] { log.push_back(std::string("init ") + name); },
            [this, name] { log.push_back(std::string("done ") + name); });
    }
};

TEST_F(UnitStartup, RunsByRankWhateverTheRegistrationOrderAndFinalizesInReverse) {
    Register("zeta", urOther);
    Register("serial", urSerialPort);
    Register("translation", urTranslation);
    Register("grid", urGrid);
    Register("skinning", urSkinning);
    // Units start in rank order, skinning first and urOther last, whatever order they were
    // registered in.
    InitializeUnits();
    EXPECT_TRUE(UnitsInitialized());
    InitializeUnits(); // a second call runs nothing again
    EXPECT_EQ(log,
              (std::vector<std::string>{"init skinning", "init grid", "init translation", "init serial", "init zeta"}));
    log.clear();
    // A unit that arrives later is started at once, and finalized first.
    Register("late", urGrid);
    EXPECT_EQ(log, (std::vector<std::string>{"init late"}));
    log.clear();
    FinalizeUnits();
    EXPECT_EQ(log, (std::vector<std::string>{"done late", "done zeta", "done serial", "done translation", "done grid",
                                             "done skinning"}));
    EXPECT_FALSE(UnitsInitialized());
}

TEST_F(UnitStartup, AFailingStartStopsThereAndWhatRanIsStillFinalized) {
    Register("grid", urGrid);
    // At rank urTranslation the broken unit runs after grid. Its throw leaves InitializeUnits, so
    // "after" never starts and only grid is finalized.
    RegisterUnit(
        "broken", urTranslation, [] { throw EOutOfResources("Cannot load cursor resource"); }, nullptr);
    Register("after", urOther);
    EXPECT_THROW(InitializeUnits(), EOutOfResources);
    EXPECT_EQ(log, (std::vector<std::string>{"init grid"}));
    FinalizeUnits();
    EXPECT_EQ(log, (std::vector<std::string>{"init grid", "done grid"}));
}

TEST_F(UnitStartup, AFailingFinalizationDoesNotStopTheOthers) {
    Register("grid", urGrid);
    // This unit has no init callback, so starting it does nothing. Its finalizer throws between
    // the finalizers of "after" and grid, yet grid still finalizes, and the exception surfaces
    // only once the others have run.
    RegisterUnit("broken", urTranslation, nullptr, [] { throw Exception("shutdown failed"); });
    Register("after", urOther);
    InitializeUnits();
    log.clear();
    EXPECT_THROW(FinalizeUnits(), Exception);
    EXPECT_EQ(log, (std::vector<std::string>{"done after", "done grid"}));
}

} // namespace
