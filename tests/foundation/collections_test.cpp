/*
 * Checks the small value, collection and cache types of the foundation. The tests are independent:
 * each builds its own objects, often takes them to a limit such as empty, full or repeated, and
 * compares the result or the exception. Where a factory is passed in, it counts its calls, so the
 * numbers returned tell how often it ran.
 */
#include <array>
#include <set>
#include <unordered_set>

#include "foundation/enum_utilities.h"
#include "foundation/key_value.h"
#include "foundation/limit_collections.h"
#include "foundation/object_pool.h"
#include "foundation/sequences.h"
#include "foundation/values.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using namespace EnumerableExtensions;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using CollectionsTest = SceneTest;

TEST_F(CollectionsTest, MaybeTellsAZeroFromNothingAndRefusesAnEmptyPointer) {
    EXPECT_NE(Maybe(Vec3(0)), Maybe<Vec3>::None);
    EXPECT_THROW(Maybe<Asset<int>>(nullptr), ArgumentError);
    EXPECT_THROW(Maybe<int>::None.Value(), InvalidOperationError);
    EXPECT_THROW(Maybe<int>::None.OrElseThrow([] { return CastError("none"); }), CastError);
    const auto text = [](int number) { return std::to_string(number); };
    EXPECT_EQ(Maybe(4).Select(text).Value(), "4");
    EXPECT_FALSE(Maybe<int>::None.Select(text).HasValue());
}

TEST_F(CollectionsTest, AMaybeHashesAsItsValueAndNoneAsMinusOne) {
    using Name = Maybe<std::string>;
    EXPECT_EQ(std::hash<Name>{}(Name::None), static_cast<std::size_t>(-1));
    EXPECT_EQ(std::hash<Name>{}(Name("ink")), std::hash<std::string>{}("ink"));
    const std::unordered_set<Name> names{Name::None, Name("ink"), Name("ink"), Name::None, Name("sky")};
    EXPECT_EQ(names.size(), 3U);
}

TEST_F(CollectionsTest, BoxesShareKeepOrGiveUpTheirValue) {
    const Ref<std::string> box;
    // The value is set through a temporary copy, so copies of a box share one value, and a const
    // box can still be written to.
    Ref<std::string>(box).SetValue("loaded");
    EXPECT_EQ(box.ToString(), "loaded");

    SetterOnce<int> once = 5;
    EXPECT_THAT([&] { once.SetValue(6); },
                testing::ThrowsMessage<AlreadySetException>("The value \"6\" has already been set."));

    SingleUseSharedData<std::string>::SetData("x");
    EXPECT_EQ(SingleUseSharedData<std::string>::TakeData(), "x");
    EXPECT_THROW(SingleUseSharedData<std::string>::TakeData(), SingleUseSharedDataException);

    Trigger trigger;
    EXPECT_TRUE(trigger.Value());
    EXPECT_FALSE(trigger.Value());
}

TEST_F(CollectionsTest, UniqueRandomGivesWholeCyclesAndNeverRepeatsAcrossThem) {
    UniqueRandom random(3, 5);
    int last = 0;
    for (int cycle = 0; cycle < 50; ++cycle) {
        const std::vector drawn{random.Next(), random.Next(), random.Next()};
        ASSERT_THAT(drawn, UnorderedElementsAre(3, 4, 5));
        ASSERT_NE(drawn.front(), last);
        last = drawn.back();
    }
    // One message comes with each new cycle after the first: 50 - 1 = 49.
    EXPECT_EQ(TakeLog(Log::Level::Message).size(), 49U);

    UniqueRandom reversed(3, 1);
    // The bounds are not swapped: 1 to 3 would give two different numbers with a sum of at least
    // 3.
    EXPECT_EQ(reversed.Next() + reversed.Next(), 2);
    EXPECT_THROW(RandomExtension::GetAmountedRandom(std::vector<int>(), 1), std::out_of_range);
    EXPECT_THROW(RandomExtension::Random(std::set<int>()), std::out_of_range);
}

TEST_F(CollectionsTest, APoolHandsOutTheLongestFreeItemAndGrowsOnDemand) {
    int made = 0;
    ObjectPool<int> pool([&] { return ++made; }, 2);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pool.GetItem(), 1);
    pool.ReleaseItem(1);
    // The released 1 queues behind 2, so 2 and 1 come out before the empty pool makes 3. Braces
    // evaluate their elements from left to right, which the check relies on.
    EXPECT_THAT((std::vector{pool.GetItem(), pool.GetItem(), pool.GetItem()}), ElementsAre(2, 1, 3));
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(CollectionsTest, CyclicStepsWrapAndSurviveAnEmptyList) {
    const std::vector<char> letters{'a', 'b', 'c', 'd'};
    EXPECT_EQ(GetNextElementCyclically(letters, 3), 'a');
    EXPECT_EQ(GetPreviousElementCyclically(letters, 0), 'd');
    // A missing element counts as index -1: the next is 0, and the previous is -2, which wraps to
    // 2.
    EXPECT_EQ(GetNextElementCyclically('?', letters), 'a');
    EXPECT_EQ(GetPreviousElementCyclically('?', letters), 'c');
    EXPECT_EQ(GetNextIndexCyclically(std::vector<char>(), 4), 5);
    EXPECT_THROW(GetPreviousElementCyclically(std::vector<char>(), 0), std::out_of_range);

    const std::list<int> list{1, 2, 3};
    EXPECT_EQ(*LinkedListExtension::PreviousCircular(list, list.begin()), 3);
    EXPECT_EQ(*LinkedListExtension::NextCircular(list, std::prev(list.end())), 1);
    auto node = list.end();
    const auto next = [&] { return LinkedListExtension::GetValue(list, node, true); };
    // From the end, the walk steps on from the first element, so it gives 2 and 3. Past the last
    // it gives the default 0 and then begins with 2 again.
    EXPECT_THAT((std::vector{next(), next(), next(), next()}), ElementsAre(2, 3, 0, 2));
}

TEST_F(CollectionsTest, SearchesFindTheMatchThatTheyPromise) {
    const OrderedMap<int, char> map{{3, 'x'}, {2, 'y'}, {1, 'x'}};
    // Insertion order decides: 3 was added before 1.
    EXPECT_EQ(TryGetKeyByValue(map, 'x'), 3);
    EXPECT_EQ(TryGetKeyByValue(map, 'z'), std::nullopt);
    // 2 also matches, but the last match is the one returned.
    EXPECT_EQ(FindElementAndItsIndex(std::vector{1, 2, 3, 4}, [](int n) { return n % 2 == 0; }), std::pair(4, 3));
    EXPECT_EQ(ToQueue(std::vector{7, 8}).front(), 7);
    EXPECT_TRUE(ScrambledEquals<int>({1, 1, 2}, {1, 2, 1}));
    // Both hold only 1 and 2, so the counts must be compared as well.
    EXPECT_FALSE(ScrambledEquals<int>({1, 1, 2}, {1, 2, 2}));
}

TEST_F(CollectionsTest, EveryWalkOfAShuffleIsANewPermutation) {
    auto shuffled = Shuffle(std::vector{1, 2, 3});
    std::set<std::vector<int>> orders;
    for (int walk = 0; walk < 100; ++walk) {
        std::vector<int> order;
        for (const int number : shuffled) order.push_back(number);
        ASSERT_THAT(order, UnorderedElementsAre(1, 2, 3));
        orders.insert(order);
    }
    // Three numbers have 3! = 6 orders. With fair draws, 100 walks miss one less than once in ten
    // million runs.
    EXPECT_EQ(orders.size(), 6U);
}

TEST_F(CollectionsTest, SelectManyAsyncKeepsTheOrderOfItsSource) {
    const std::array<TaskSource<std::vector<int>>, 2> sources;
    const auto all = SelectManyAsync(std::vector{0, 1}, [&](int index) { return sources[index].GetTask(); });
    // The second source finishes first, yet its 3 has to wait for the first and comes last.
    sources[1].SetResult(std::vector{3});
    EXPECT_FALSE(all.IsCompleted());
    sources[0].SetResult(std::vector{1, 2});
    EXPECT_THAT(all.Result(), ElementsAre(1, 2, 3));
}

TEST_F(CollectionsTest, BoundedCollectionsDropWhatCameFirst) {
    LimitLinkedList<char> history(2);
    EXPECT_THROW(history.GetLast(), std::runtime_error);
    for (const char scene : {'A', 'B', 'C'}) history.Add(scene);
    // With room for two, A has gone and B and C are left; GetFromEnd counts from 0 at the last.
    EXPECT_THAT((std::vector{history.GetFirst(), history.GetFromEnd(1), history.GetLast()}),
                ElementsAre('B', 'B', 'C'));
    EXPECT_THROW(history.GetFromEnd(2), ArgumentError);
    EXPECT_THROW(history.GetFromEnd(-1), std::out_of_range);
    EXPECT_THROW(history.Get(2), std::out_of_range);
    EXPECT_THROW(LimitLinkedList<char>(0), ArgumentError);

    LimitDictionary<std::string, int> cache(2);
    cache.Add("k", 1);
    cache.Add("l", 2);
    // Adding a known key changes neither its value nor its age, so k keeps 1 and is the first to
    // go.
    cache.Add("k", 9);
    EXPECT_EQ(cache.TryGetValue("k"), 1);
    cache.Add("m", 3);
    EXPECT_EQ(cache.TryGetValue("k"), std::nullopt);
    // Removing l also takes it out of the order of age. Added again it is younger than m, so n
    // pushes out m.
    cache.Remove("l");
    cache.Add("l", 4);
    cache.Add("n", 5);
    EXPECT_EQ(cache.TryGetValue("l"), 4);
    EXPECT_EQ(cache.TryGetValue("m"), std::nullopt);
}

TEST_F(CollectionsTest, CachesMakeEachValueOnceAlsoForKeyZeroAndAfterAFailure) {
    int calls = 0;
    ValueInstances<int, int> instances([&](int key) { return ++calls == 1 ? throw FormatError("no") : key + calls; });
    EXPECT_THROW(instances.GetCurrentInstance(0), FormatError);
    EXPECT_FALSE(instances.IsTheCurrentKey(0));
    // The failed call was number 1 and left nothing behind, so key 0 is made by call 2: 0 + 2. Key
    // 10 takes call 3, and the last request is answered from the cache.
    EXPECT_EQ(instances.GetCurrentInstance(0), 2);
    EXPECT_EQ(instances.GetCurrentInstance(10), 13);
    EXPECT_EQ(instances.GetCurrentInstance(0), 2);

    char key = 'a';
    Instances<char, int> keyed([&] { return key; }, [&] { return ++calls; });
    key = 'b';
    // Calls stood at 3. The constructor made the value for a as 4, so the new key gets 5.
    EXPECT_EQ(keyed.GetCurrentInstance(), 5);

    DynamicDictionaryHandler<char, int> handler([&] { return ++calls; });
    EXPECT_EQ(handler.GetValue('a') + handler.GetValue('a'), 12);
    handler.UpdateOrAdd('a', 1);
    EXPECT_THAT(handler.GetData().GetValue(), ElementsAre(1));
}

enum class Fruit { Apple = 0, Pear = 1, Plum = 5 };
enum class Small : std::uint8_t { One };

TEST_F(CollectionsTest, EnumerationsGoByTheirNamedMembers) {
    EXPECT_TRUE(EnumExtension::CanConvertTo<Fruit>(5));
    EXPECT_FALSE(EnumExtension::CanConvertTo<Fruit>(2));
    std::set<std::string> drawn;
    for (int draw = 0; draw < 50; ++draw) drawn.insert(EnumExtension::GetString(RandomEnum<Fruit>::Get()));
    EXPECT_THAT(drawn, ElementsAre("Apple", "Pear", "Plum"));

    const Caster<Fruit, char> initials({'a', 'p'});
    EXPECT_EQ(initials[Fruit::Pear], 'p');
    EXPECT_THROW(initials[Fruit::Plum], std::out_of_range);
    // An enumeration stored in one byte is refused as an index, and int is not an enumeration at
    // all.
    EXPECT_THROW((Caster<Small, char>({'x'})[Small::One]), CannotBeIndexerException);
    EXPECT_THROW((Caster<int, char>()), TypeNotSupportedException);
}

TEST_F(CollectionsTest, AReversedComparerAnswersTheOpposite) {
    EXPECT_LT(PriorityComparer().Compare(1, 2), 0);
    EXPECT_GT(ReverseComparer<int>::Default().Compare(1, 2), 0);
    EXPECT_EQ(ReverseComparer<int>::Reverse(PriorityComparer()).Compare(2, 2), 0);
}

TEST_F(CollectionsTest, ABoxPrintsTheObjectThatItPointsTo) {
    const Ref<std::shared_ptr<std::string>> box;
    // An empty pointer prints as nothing; a filled one prints its target and not its address.
    EXPECT_EQ(box.ToString(), "");
    box.SetValue(std::make_shared<std::string>("a"));
    EXPECT_EQ(box.ToString(), "a");
}

}  // namespace
}  // namespace Morwick
