/*
 * Builds two small scenes and checks how behaviours are found through the library of their scene.
 * Each scene registers its nodes in a scan at the end of its build, and lookups go by class, base,
 * interface, id or scene name. Home carries a root library and a manager that outlives scene
 * changes; Match has neither, which the tests use both for lookups across scenes and for the error
 * when the root is absent.
 */
#include "engine/core/scenes.h"
#include "engine/stage_test.h"
#include "framework/custom_behaviour.h"
#include "framework/library_ddol_handle.h"
#include "framework/root_library.h"
#include "framework/standard_behaviour_library.h"

namespace MorvaneFramework {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Not a CustomBehaviour itself, so finding a Piece through it shows that lookups also work by a
// plain interface.
struct IPiece {
    virtual ~IPiece() = default;
};
struct Piece : CustomBehaviour, IPiece {};
struct Pawn : Piece {};
struct Manager : CustomBehaviour {
    void OnCreate() override { ++*created; }
    // Counts creations over the whole app, which shows whether a reloaded Home made a second
    // manager.
    static inline AppLocal<int> created;
};

class LibraryTest : public StageTest {
protected:
    LibraryTest() {
        Define("Home", [](Node& scene, Node& library) {
            scene.AddChild("Root").Add<RootLibrary>();
            // The manager hangs below the library node that carries this handle, while the View
            // belongs to the scene itself. That is why the manager survives a reload and the View
            // does not.
            library.Add<LibraryDDOLHandle>();
            library.AddChild("Manager").Add<Manager>();
            scene.AddChild("View").SetActive(false).Add<Piece>();
        });
        Define("Match",
               [](Node& scene, Node&) { scene.AddChild("Pawn").Add<Pawn>().id = ComponentId::Of("Red"); });
    }

    static void Define(const std::string& name, std::function<void(Node&, Node&)> build) {
        Scenes::Register(name, [=](Node& scene) {
            auto& library = scene.AddChild("Library").Add<StandardBehaviourLibrary>(SceneId{name});
            build(scene, library.GetNode());
            // The scan comes last because it registers what the scene holds at that moment,
            // inactive nodes included.
            library.Scan(scene);
        });
    }
    void Load(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Scenes::Load(name);
            // Lets one load take effect before the next is asked for.
            Frames();
        }
    }
    template <class T>
    static Ref<T> Find() {
        return CustomBehaviour::FindObjFromLibrary<T>();
    }
};

TEST(ComponentIdTest, HashesAreTheOnesInStoredRecords) {
    // Records on devices hold these numbers, so a change to the hash would cut stored ids off from
    // their components.
    EXPECT_EQ(ComponentId::Of("Red").objBt, 746323439);
    EXPECT_EQ(GenerateHashCode("Home"), 376769671);
    EXPECT_EQ(GenerateHashCode(""), 1795329494);
}

TEST_F(LibraryTest, FindsByClassBaseInterfaceIdAndNode) {
    Load({"Home", "Match"});
    const Ref<Pawn> pawn = Find<Pawn>();
    ASSERT_TRUE(pawn);
    // Home holds a Piece as well, yet the pawn is returned: a lookup without a scene name asks the
    // library of the scene loaded last.
    EXPECT_EQ(Find<Piece>(), pawn);
    EXPECT_EQ(Find<IPiece>(), pawn);
    // The common base class is no key of its own, although every behaviour derives from it.
    EXPECT_FALSE(Find<CustomBehaviour>());
    EXPECT_FALSE(pawn->FindObjectsFromLibrary<Manager>());
    EXPECT_TRUE(pawn->FindObjectFromOtherSceneLibrary<Manager>("Home"));
    EXPECT_EQ(pawn->GetComponentFromMySceneObject<IPiece>(), pawn);
    EXPECT_FALSE(pawn->GetComponentFromOtherSceneObject<Pawn>(root));
    // The id exists but belongs to a Pawn, so asking for a Manager under it gives an empty result.
    EXPECT_FALSE(pawn->FindObjectFromLibraryById<Manager>(ComponentId::Of("Red")));

    pawn->SetId(ComponentId::Of("Blue"));
    EXPECT_FALSE(pawn->FindObjectFromLibraryById<Pawn>(ComponentId::Of("Red")));
    EXPECT_EQ(pawn->FindObjectFromLibraryById<Pawn>(ComponentId::Of("Blue")), pawn);
}

TEST_F(LibraryTest, TemplatesAreRegisteredWholeAndDestroyedWhole) {
    Load({"Home", "Match"});
    const Ref<Pawn> first = Find<Pawn>();
    const BehaviourList<IPiece> pieces = first->FindObjectsFromLibrary<IPiece>();
    const Template<Pawn> pair = [](Node& parent) -> Pawn& {
        Node& node = parent.AddChild("Pair");
        node.AddChild("Spare").SetActive(false).Add<Piece>();
        return node.Add<Pawn>();
    };
    Pawn& made = first->Instantiate(pair, ComponentId::Of("Green"));
    first->CacheReference(made, true);
    // The list was fetched before the copy was made and still sees it: the first pawn, the new
    // pawn and its inactive Spare make three.
    EXPECT_EQ(pieces.ToVector().size(), 3u);
    EXPECT_EQ(first->FindObjectFromLibraryById<Pawn>(ComponentId::Of("Green")), &made);
    EXPECT_EQ(CustomBehaviour::EngineInstantiate(pair, {{10, 20}, 0}).GetNode().GetWorldPosition(),
              (Vec2{10, 20}));

    CustomBehaviour::Destroy(&made);
    // Destroying the pawn took its Spare along. The copy from EngineInstantiate is still alive but
    // not listed, as that call registers nothing.
    EXPECT_THAT(pieces.ToVector(), testing::ElementsAre(first));
    // Only takes the pawn out of the library; the list is then empty and tests false.
    CustomBehaviour::DeCacheReference(*first);
    EXPECT_FALSE(pieces);
}

TEST_F(LibraryTest, ASecondHomeKeepsTheManagersAndBringsNewViews) {
    Load({"Home"});
    const Ref<Manager> manager = Find<Manager>();
    const Ref<Piece> oldView = Find<Piece>();
    // Home is built three times in all, twice in a row at the end, yet the manager is created once
    // and a single Piece is listed.
    Load({"Match", "Home", "Home"});
    EXPECT_THAT(manager->FindObjectsFromLibrary<Manager>().ToVector(), testing::ElementsAre(manager));
    EXPECT_EQ(*Manager::created, 1);
    EXPECT_FALSE(oldView);
    EXPECT_EQ(manager->FindObjectsFromLibrary<Piece>().ToVector().size(), 1u);
    EXPECT_THROW(manager->FindObjectFromOtherSceneLibrary<Pawn>("Match"), std::out_of_range);
}

TEST_F(LibraryTest, SetUpFaultsSayWhatIsWrong) {
    EXPECT_THAT([] { Find<Pawn>(); },
                ThrowsMessage<std::logic_error>(HasSubstr("Scene library instance not found")));
    Load({"Match"});
    // A missing root library is reported as an error while the scene still loads, unlike the
    // faults below, which throw.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("RootLibrary instance not found")));

    Load({"Home"});
    const Ref<Manager> manager = Find<Manager>();
    const std::pair<Action, const char*> faults[] = {
        {[&] { manager->FindObjectFromLibraryById<Pawn>(ComponentId::Of("Red")); },
         "No component of id 746323439"},
        {[&] { manager->GetPooled<Pawn>(); }, "No components are pooled natively"},
        {[&] { manager->Pool(manager); }, "Pooling components natively"},
        {[] { CustomBehaviour::Destroy(nullptr); }, "Object you want to destory is null"}};
    for (const auto& [fault, message] : faults)
        EXPECT_THAT(fault, ThrowsMessage<std::logic_error>(HasSubstr(message)));
}

}  // namespace
}  // namespace MorvaneFramework
