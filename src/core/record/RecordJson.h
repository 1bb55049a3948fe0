/*
 * Turns records into JSON text and back, choosing how to treat a value at compile time from its
 * C++ type. Writing is one recursive walk: WriteValue emits a value and, for a record, hands a
 * MemberWriter to its Members list. Reading follows parser events: SaxReader keeps a stack of
 * sinks and passes each scalar or opening bracket to the top one, which converts through
 * AssignScalar or OpenContainer. Sinks point into the object being filled, so it must stay in
 * place until parsing ends. A new kind of value needs a branch on both the writing and the reading
 * side.
 */
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/EnumTraits.h"
#include "core/record/RecordTypes.h"
#include "platform/BigInteger.h"
#include "platform/Json.h"
#include "platform/OrderedMap.h"
#include "platform/Vector.h"

namespace Ostrand::Game
{

// A text that is not JSON, or whose values do not fit the member types.
class RecordJsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The saved form of the player record, the device store's scopes and the spending records.
//
// A record type lists its members once, in written order (properties before fields, as the saved
// text has them), in a static `Members(self, visitor)`:
//     template <class S, class V> static void Members(S& s, V& v) { v("Id", s.Id); v("Num", s.Num); }
// A member with a getter only is listed as `v.WriteOnly("Name", s.Name())`: written, never read.
//
// Writing goes through the exact writer (compact, pure ASCII, doubles with ".0"). Reading starts
// from a default-constructed object, matches members by exact name (the last of repeated names
// wins), skips names the type lacks, reads map keys from decimal text or an enum name or number,
// and raises RecordJsonError on a value of the wrong kind.
class RecordJson
{
public:
    RecordJson() = delete;

    template <class T>
    static std::string ToJson(const T& value);
    template <class T>
    static void Write(Platform::JsonWriter& writer, const T& value);

    // Throws RecordJsonError.
    template <class T>
    static T FromJson(std::string_view text);
    // The same without throwing: false (and `error` filled) when the text does not fit T.
    template <class T>
    static bool TryFromJson(std::string_view text, T& value, std::string* error = nullptr);

    // Being noreturn, it lets functions that return a value, such as ParseKey, end with this call
    // instead of a return.
    [[noreturn]] static void Fail(std::string_view member, std::string_view what);
};

namespace RecordJsonDetail
{

// A visitor without effect that serves as the argument when RecordType tests for a member list.
struct ProbeVisitor
{
    template <class T>
    void operator()(std::string_view, T&)
    {
    }
    template <class T>
    void WriteOnly(std::string_view, const T&)
    {
    }
};

// Holds when T has a static Members that accepts a T and a visitor. Only the call is tested, not
// the body, so a mistake inside a member list shows up when that list is instantiated.
template <class T>
concept RecordType = requires(T& t, ProbeVisitor& v)
{
    T::Members(t, v);
};

// These traits match the exact type only: const std::optional<int> does not count as optional. The
// functions below therefore take const T& and test the deduced T, which has no const.
template <class T>
struct IsOptional : std::false_type
{
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type
{
};
template <class T>
struct IsVector : std::false_type
{
};
template <class T>
struct IsVector<std::vector<T>> : std::true_type
{
};
template <class T>
struct IsMap : std::false_type
{
};
// Hash and equality may be of any type, but the map's remaining template arguments must be its
// defaults to match.
template <class K, class V, class H, class E>
struct IsMap<tsl::ordered_map<K, V, H, E>> : std::true_type
{
};
template <class T>
struct IsPair : std::false_type
{
};
template <class K, class V>
struct IsPair<KeyValuePair<K, V>> : std::true_type
{
};
template <class T>
struct IsTuple : std::false_type
{
};
template <class... T>
struct IsTuple<ValueTuple<T...>> : std::true_type
{
};

// C++ counts bool as an integral type; it is excluded so that true and false do not pass as
// numbers.
template <class T>
concept IntegerValue = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// ---- map keys ----

template <class K>
std::string KeyText(const K& key)
{
    // JSON keys are text, so the key type decides the form, and ParseKey must be able to read back
    // each form chosen here.
    if constexpr (std::is_same_v<K, std::string>)
    {
        return key;
    }
    else if constexpr (Cfg::ConfigEnum<K>)
    {
        return Cfg::EnumToString(key);
    }
    else if constexpr (std::is_enum_v<K>)
    {
        return std::to_string(static_cast<std::int64_t>(key));
    }
    else
    {
        static_assert(IntegerValue<K>, "map keys are integers, enums or strings");
        return std::to_string(key);
    }
}

// Succeeds only when the whole text is one decimal number that fits I. "12" gives 12, while "12a",
// " 12", the empty text and, for a 32-bit int, "3000000000" give nullopt.
template <class I>
std::optional<I> ParseDecimal(std::string_view text)
{
    // from_chars takes no plus sign, so one is dropped first. A minus behind it is refused, or
    // "+-5" would read as -5.
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
        {
            return std::nullopt;
        }
    }
    I value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
    {
        return std::nullopt;
    }
    return value;
}

// Reverses KeyText. A key that does not parse raises the error instead of dropping its entry, and
// member names the map in the message.
template <class K>
K ParseKey(const std::string& text, std::string_view member)
{
    if constexpr (std::is_same_v<K, std::string>)
    {
        return text;
    }
    else if constexpr (std::is_enum_v<K>)
    {
        if constexpr (Cfg::ConfigEnum<K>)
        {
            // The name is tried before the number, so a key in either form is accepted.
            if (auto named = Cfg::EnumParse<K>(text))
            {
                return *named;
            }
        }
        if (auto number = RecordJsonDetail::ParseDecimal<std::underlying_type_t<K>>(text))
        {
            // Only the range of the underlying type has been checked, so a number without an
            // enumerator is kept as it is.
            return static_cast<K>(*number);
        }
        RecordJson::Fail(member, "map key \"" + text + "\" is no member name or number");
    }
    else
    {
        if (auto number = RecordJsonDetail::ParseDecimal<K>(text))
        {
            return *number;
        }
        RecordJson::Fail(member, "map key \"" + text + "\" is not a decimal integer");
    }
}

// ---- writing ----

template <class T>
void WriteValue(Platform::JsonWriter& w, const T& value);

// Given to a record's Members, which calls it once for each listed member, so the list order
// becomes the text order. WriteValue is declared ahead because the two call each other.
struct MemberWriter
{
    Platform::JsonWriter& w;

    template <class T>
    void operator()(std::string_view name, const T& value)
    {
        w.Key(name);
        RecordJsonDetail::WriteValue(w, value);
    }
    // In the text a getter-only member looks like the others; the difference is made on reading,
    // by SlotFinder.
    template <class T>
    void WriteOnly(std::string_view name, const T& value)
    {
        (*this)(name, value);
    }
};

// One branch is compiled for each type, and nested values come back through here: a vector of
// optional ints holding 1 and nothing gives [1,null]. A type that fits no branch and has no member
// list stops the build at the final static_assert.
template <class T>
void WriteValue(Platform::JsonWriter& w, const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
    {
        w.Bool(value);
    }
    else if constexpr (IntegerValue<T>)
    {
        w.Int(static_cast<std::int64_t>(value));
    }
    else if constexpr (std::is_enum_v<T>)
    {
        // As a value an enum goes out as its number, whereas KeyText writes a config enum used as
        // a map key by name.
        w.Int(static_cast<std::int64_t>(value));
    }
    else if constexpr (std::is_same_v<T, float>)
    {
        w.Float(value);
    }
    else if constexpr (std::is_same_v<T, double>)
    {
        w.Double(value);
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        w.String(value);
    }
    else if constexpr (std::is_same_v<T, Platform::BigInteger>)
    {
        w.BigInt(value);
    }
    else if constexpr (std::is_same_v<T, Platform::Vector2>)
    {
        // The names x and y are spelled out here and again in FieldsOf; the two places must agree.
        w.BeginObject();
        w.Key("x");
        w.Double(value.x);
        w.Key("y");
        w.Double(value.y);
        w.EndObject();
    }
    else if constexpr (IsOptional<T>::value)
    {
        if (value)
        {
            RecordJsonDetail::WriteValue(w, *value);
        }
        else
        {
            // An empty optional keeps its key and writes null, which AssignScalar turns back into
            // an empty optional.
            w.Null();
        }
    }
    else if constexpr (IsVector<T>::value)
    {
        w.BeginArray();
        for (const auto& item : value)
        {
            RecordJsonDetail::WriteValue(w, item);
        }
        w.EndArray();
    }
    else if constexpr (IsMap<T>::value)
    {
        w.BeginObject();
        // Entries go out in the map's own order, and MapSink inserts them in text order, so a
        // round trip keeps the order.
        for (const auto& [key, item] : value)
        {
            if constexpr (std::is_same_v<typename T::key_type, std::string>)
            {
                // A string key is passed on directly, since KeyText would first make a copy of it.
                w.Key(key);
            }
            else
            {
                w.Key(RecordJsonDetail::KeyText(key));
            }
            RecordJsonDetail::WriteValue(w, item);
        }
        w.EndObject();
    }
    else if constexpr (IsPair<T>::value)
    {
        w.BeginObject();
        // The text uses lower-case names although the members are Key and Value.
        w.Key("key");
        RecordJsonDetail::WriteValue(w, value.Key);
        w.Key("value");
        RecordJsonDetail::WriteValue(w, value.Value);
        w.EndObject();
    }
    else if constexpr (IsTuple<T>::value)
    {
        w.BeginObject();
        w.Key("Item1");
        RecordJsonDetail::WriteValue(w, value.Item1);
        w.Key("Item2");
        RecordJsonDetail::WriteValue(w, value.Item2);
        // Item3 and Item4 are written together, on the presence of Item4. FieldsOf makes the same
        // test, and both must change together.
        if constexpr (requires { value.Item4; })
        {
            w.Key("Item3");
            RecordJsonDetail::WriteValue(w, value.Item3);
            w.Key("Item4");
            RecordJsonDetail::WriteValue(w, value.Item4);
        }
        w.EndObject();
    }
    else
    {
        static_assert(RecordType<T>, "a type the record serialiser does not know");
        w.BeginObject();
        MemberWriter members{w};
        T::Members(value, members);
        w.EndObject();
    }
}

// ---- reading ----
//
// The text is read with nlohmann-json's event parser straight into the target, without a DOM: one
// sink per open container, each writing into its part of the record.

struct Scalar
{
    enum class Kind
    {
        Null,
        Bool,
        Int,
        UInt,
        Float,
        String,
    };
    // Tells which field below holds the value; the others stay at their defaults. Null needs no
    // field, so a default Scalar already is one.
    Kind kind = Kind::Null;
    bool b = false;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0.0;
    // Points at the parser's own string, so it is valid only during the event that delivers it.
    // AssignScalar may move the content out.
    std::string* s = nullptr;

    std::string Describe() const;
};

// Receives the events of one open container. In an object Key comes before each Value or Open; an
// array sends no keys, so the base version ignores them. Open returns the sink for a nested
// container, and SaxReader owns it until that container closes.
class Sink
{
public:
    virtual ~Sink() = default;
    virtual void Key(std::string& key) { (void)key; }
    virtual void Value(const Scalar& value) = 0;
    virtual std::unique_ptr<Sink> Open(bool object) = 0;
};

// A value the parser skips: an unknown member or a getter-only one.
class SkipSink final : public Sink
{
public:
    void Value(const Scalar&) override {}
    // A skipped container still needs a sink for each nested level, because every closing bracket
    // pops one from the stack.
    std::unique_ptr<Sink> Open(bool) override { return std::make_unique<SkipSink>(); }
};

// Declared ahead because slots and sinks call these two, and OpenContainer in turn creates sinks.
template <class T>
void AssignScalar(T& target, const Scalar& v, std::string_view member);
template <class T>
std::unique_ptr<Sink> OpenContainer(T& target, bool object, std::string_view member);

// Where the next value of a container goes.
struct Slot
{
    // An untyped pointer beside two functions that know the real type, so members of different
    // types fit one Slot. Null marks a value to be skipped.
    void* target = nullptr;
    void (*assign)(void*, const Scalar&, std::string_view) = nullptr;
    std::unique_ptr<Sink> (*open)(void*, bool, std::string_view) = nullptr;
    std::string_view member;

    template <class T>
    static Slot For(T& value, std::string_view member)
    {
        // The lambdas capture nothing and so convert to plain function pointers; casting back to
        // T* is valid because they are made together with the address of that same T.
        return {&value,
                [](void* p, const Scalar& v, std::string_view m) { AssignScalar(*static_cast<T*>(p), v, m); },
                [](void* p, bool object, std::string_view m)
                { return OpenContainer(*static_cast<T*>(p), object, m); },
                member};
    }
    void Value(const Scalar& v) const
    {
        if (target)
        {
            assign(target, v, member);
        }
    }
    std::unique_ptr<Sink> Open(bool object) const
    {
        return target ? open(target, object, member) : std::make_unique<SkipSink>();
    }
};

// Types read by fixed member names through ObjectSink. A map is an object in the text too, but its
// keys are data, so it goes to MapSink.
template <class T>
concept ObjectShaped =
    RecordType<T> || IsPair<T>::value || IsTuple<T>::value || std::is_same_v<T, Platform::Vector2>;

// The members of an object-shaped value, by their names in the text.
template <class T, class V>
void FieldsOf(T& value, V& v)
{
    // These names must equal the ones WriteValue emits; a name that differed would be written and
    // then skipped on reading.
    if constexpr (IsPair<T>::value)
    {
        v("key", value.Key);
        v("value", value.Value);
    }
    else if constexpr (IsTuple<T>::value)
    {
        v("Item1", value.Item1);
        v("Item2", value.Item2);
        if constexpr (requires { value.Item4; })
        {
            v("Item3", value.Item3);
            v("Item4", value.Item4);
        }
    }
    else if constexpr (std::is_same_v<T, Platform::Vector2>)
    {
        v("x", value.x);
        v("y", value.y);
    }
    else
    {
        T::Members(value, v);
    }
}

// Finds the member for one key by visiting the whole list and comparing names. The visit cannot
// stop early, so matched makes the first hit stay.
struct SlotFinder
{
    std::string_view key;
    Slot found;
    bool matched = false;

    template <class M>
    void operator()(std::string_view name, M& member)
    {
        if (!matched && name == key)
        {
            // The slot keeps the name from the member list, not the key, whose buffer belongs to
            // the parser and can change while the slot is still in use.
            found = Slot::For(member, name);
            matched = true;
        }
    }
    template <class M>
    void WriteOnly(std::string_view name, const M&)
    {
        if (!matched && name == key)
        {
            matched = true;  // read and dropped
        }
    }
};

template <class T>
class ObjectSink final : public Sink
{
public:
    explicit ObjectSink(T& target) : m_Target(target) {}
    void Key(std::string& key) override
    {
        // A fresh finder for each key means an unknown name yields an empty slot. Without that,
        // its value would land in the member read before it.
        SlotFinder finder{key, {}};
        RecordJsonDetail::FieldsOf(m_Target, finder);
        m_Current = finder.found;
    }
    void Value(const Scalar& v) override { m_Current.Value(v); }
    std::unique_ptr<Sink> Open(bool object) override { return m_Current.Open(object); }

private:
    T& m_Target;
    Slot m_Current;
};

template <class V>
class ArraySink final : public Sink
{
public:
    ArraySink(std::vector<V>& target, std::string_view member) : m_Target(target), m_Member(member) {}
    void Value(const Scalar& v) override
    {
        // The element is added first and converted in place. A null in a list of optionals
        // therefore still counts as an entry.
        m_Target.emplace_back();
        RecordJsonDetail::AssignScalar(m_Target.back(), v, m_Member);
    }
    std::unique_ptr<Sink> Open(bool object) override
    {
        m_Target.emplace_back();
        // The new sink refers to the last element. The vector grows again only after that sink has
        // closed, so no reallocation can move the element under it.
        return RecordJsonDetail::OpenContainer(m_Target.back(), object, m_Member);
    }

private:
    std::vector<V>& m_Target;
    std::string_view m_Member;
};

template <class M>
class MapSink final : public Sink
{
public:
    MapSink(M& target, std::string_view member) : m_Target(target), m_Member(member) {}
    void Key(std::string& key) override
    {
        // Indexing adds a default entry or finds the existing one, so a repeated key overwrites.
        // The pointer serves only the value that follows this key, as a later insertion may move
        // the entries.
        m_Current = &m_Target[RecordJsonDetail::ParseKey<typename M::key_type>(key, m_Member)];
    }
    void Value(const Scalar& v) override { RecordJsonDetail::AssignScalar(*m_Current, v, m_Member); }
    std::unique_ptr<Sink> Open(bool object) override
    {
        return RecordJsonDetail::OpenContainer(*m_Current, object, m_Member);
    }

private:
    M& m_Target;
    std::string_view m_Member;
    // Null until the first key; JSON grammar puts a key before each value of an object, so it is
    // set by the time it is used.
    typename M::mapped_type* m_Current = nullptr;
};

template <class I>
I ScalarInteger(const Scalar& v, std::string_view member)
{
    using Limits = std::numeric_limits<I>;
    // Takes any numeric form, or decimal text, whose value fits I. For a 32-bit int, 3.0 and "3"
    // both give 3, while 3.5, 3000000000, true and null fail. A check that does not hold breaks
    // out to the common error at the end.
    switch (v.kind)
    {
        case Scalar::Kind::Int:
            if (v.i >= static_cast<std::int64_t>(Limits::min()) &&
                v.i <= static_cast<std::int64_t>(Limits::max()))
            {
                return static_cast<I>(v.i);
            }
            break;
        // nlohmann-json reports a whole number without a minus sign as unsigned, so 5 arrives here
        // and -5 as Int.
        case Scalar::Kind::UInt:
            if (v.u <= static_cast<std::uint64_t>(Limits::max()))
            {
                return static_cast<I>(v.u);
            }
            break;
        case Scalar::Kind::Float:
            // A whole number written with a point ("3.0") still fits an integer member.
            if (v.d >= static_cast<double>(Limits::min()) && v.d <= static_cast<double>(Limits::max()) &&
                v.d == static_cast<double>(static_cast<I>(v.d)))
            {
                return static_cast<I>(v.d);
            }
            break;
        case Scalar::Kind::String:
            if (auto parsed = RecordJsonDetail::ParseDecimal<I>(*v.s))
            {
                return *parsed;
            }
            break;
        default:
            break;
    }
    RecordJson::Fail(member, "expected an integer that fits, found " + v.Describe());
}

template <class T>
void AssignScalar(T& target, const Scalar& v, std::string_view member)
{
    if constexpr (IsOptional<T>::value)
    {
        if (v.kind == Scalar::Kind::Null)
        {
            target.reset();
        }
        else
        {
            // A default value is created first so that the inner call has something to fill.
            target.emplace();
            RecordJsonDetail::AssignScalar(*target, v, member);
        }
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        if (v.kind != Scalar::Kind::Bool)
        {
            RecordJson::Fail(member, "expected true or false, found " + v.Describe());
        }
        target = v.b;
    }
    else if constexpr (IntegerValue<T>)
    {
        target = RecordJsonDetail::ScalarInteger<T>(v, member);
    }
    else if constexpr (std::is_enum_v<T>)
    {
        if constexpr (Cfg::ConfigEnum<T>)
        {
            // Text that is no enumerator name falls through to the integer path, which still
            // accepts a number in quotes such as "2".
            if (v.kind == Scalar::Kind::String)
            {
                if (auto named = Cfg::EnumParse<T>(*v.s))
                {
                    target = *named;
                    return;
                }
            }
        }
        target = static_cast<T>(RecordJsonDetail::ScalarInteger<std::underlying_type_t<T>>(v, member));
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        // Only real JSON numbers are taken; unlike an integer member, this one refuses a number in
        // quotes.
        switch (v.kind)
        {
            case Scalar::Kind::Int:
                target = static_cast<T>(v.i);
                break;
            case Scalar::Kind::UInt:
                target = static_cast<T>(v.u);
                break;
            case Scalar::Kind::Float:
                target = static_cast<T>(v.d);
                break;
            default:
                RecordJson::Fail(member, "expected a number, found " + v.Describe());
        }
    }
    else if constexpr (std::is_same_v<T, std::string>)
    {
        // A string member has no null of its own: null reads as the empty text.
        if (v.kind == Scalar::Kind::Null)
        {
            target.clear();
        }
        else if (v.kind == Scalar::Kind::String)
        {
            // Takes over the parser's buffer instead of copying it, which is why Scalar holds a
            // non-const pointer.
            target = std::move(*v.s);
        }
        else
        {
            RecordJson::Fail(member, "expected a string, found " + v.Describe());
        }
    }
    else if constexpr (std::is_same_v<T, Platform::BigInteger>)
    {
        if (v.kind == Scalar::Kind::String)
        {
            if (auto parsed = Platform::BigInteger::TryParse(*v.s))
            {
                target = std::move(*parsed);
                return;
            }
            RecordJson::Fail(member, "expected a decimal integer text, found " + v.Describe());
        }
        if (v.kind == Scalar::Kind::Int)
        {
            target = Platform::BigInteger(v.i);
            return;
        }
        if (v.kind == Scalar::Kind::UInt)
        {
            target = Platform::BigInteger(v.u);
            return;
        }
        // A number with a point ends here even when it is whole: 3.0 is refused, though an int
        // member would take it.
        RecordJson::Fail(member, "expected a big integer as text, found " + v.Describe());
    }
    else
    {
        // The target needs a container and got a plain value. This includes null, which a vector,
        // map or record accepts only when wrapped in an optional.
        RecordJson::Fail(member,
                         std::string(IsVector<T>::value ? "expected an array" : "expected an object") +
                             ", found " + v.Describe());
    }
}

// Empties the target and returns the sink that will fill it, or fails when the bracket is of the
// wrong kind. The sink keeps a reference to the target, not a copy.
template <class T>
std::unique_ptr<Sink> OpenContainer(T& target, bool object, std::string_view member)
{
    if constexpr (IsOptional<T>::value)
    {
        target.emplace();
        return RecordJsonDetail::OpenContainer(*target, object, member);
    }
    else if constexpr (IsVector<T>::value)
    {
        if (object)
        {
            RecordJson::Fail(member, "expected an array, found an object");
        }
        // Clearing makes a repeated name replace the earlier list instead of adding to it.
        target.clear();
        return std::make_unique<ArraySink<typename T::value_type>>(target, member);
    }
    else if constexpr (IsMap<T>::value)
    {
        if (!object)
        {
            RecordJson::Fail(member, "expected an object, found an array");
        }
        target.clear();
        return std::make_unique<MapSink<T>>(target, member);
    }
    else if constexpr (ObjectShaped<T>)
    {
        if (!object)
        {
            RecordJson::Fail(member, "expected an object, found an array");
        }
        // Members the text leaves out end up with their defaults. If a name appears twice, first
        // with {"x":1} and then with {"y":2}, nothing of the first object survives.
        target = T{};
        return std::make_unique<ObjectSink<T>>(target);
    }
    else
    {
        RecordJson::Fail(member, object ? "expected a plain value, found an object"
                                        : "expected a plain value, found an array");
    }
}

// The event handler nlohmann-json's parser drives.
class SaxReader
{
public:
    // The root slot is used only while the stack is empty, that is, for the outermost value of the
    // text.
    explicit SaxReader(Slot root) : m_Root(root) {}

    bool null() { return Deliver({}); }
    bool boolean(bool value)
    {
        Scalar v;
        v.kind = Scalar::Kind::Bool;
        v.b = value;
        return Deliver(v);
    }
    bool number_integer(std::int64_t value)
    {
        Scalar v;
        v.kind = Scalar::Kind::Int;
        v.i = value;
        return Deliver(v);
    }
    bool number_unsigned(std::uint64_t value)
    {
        Scalar v;
        v.kind = Scalar::Kind::UInt;
        v.u = value;
        return Deliver(v);
    }
    bool number_float(double value, const std::string&)
    {
        Scalar v;
        v.kind = Scalar::Kind::Float;
        v.d = value;
        return Deliver(v);
    }
    bool string(std::string& value)
    {
        Scalar v;
        v.kind = Scalar::Kind::String;
        v.s = &value;
        return Deliver(v);
    }
    // The parser's interface asks for this function, but JSON text has no binary values.
    bool binary(nlohmann::ordered_json::binary_t&) { return true; }
    bool start_object(std::size_t) { return Push(true); }
    bool key(std::string& name)
    {
        // The parser reports keys only inside an object, so the stack has a top here.
        m_Stack.back()->Key(name);
        return true;
    }
    bool end_object() { return Pop(); }
    bool start_array(std::size_t) { return Push(false); }
    bool end_array() { return Pop(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error)
    {
        // Throwing gives syntax errors the same type as conversion errors, so callers handle a
        // single exception.
        throw RecordJsonError(std::string("not JSON: ") + error.what());
    }

private:
    bool Deliver(const Scalar& v)
    {
        if (m_Stack.empty())
        {
            m_Root.Value(v);
        }
        else
        {
            m_Stack.back()->Value(v);
        }
        return true;
    }
    bool Push(bool object)
    {
        // Tested before the push, so exactly MaxDepth open containers are accepted and one more is
        // refused. Skipped containers count as well.
        if (static_cast<int>(m_Stack.size()) >= Platform::Json::MaxDepth)
        {
            throw RecordJsonError("JSON nesting deeper than " + std::to_string(Platform::Json::MaxDepth));
        }
        // The parent decides what the new container fills. If it refuses the bracket, the
        // exception leaves before anything is pushed.
        m_Stack.push_back(m_Stack.empty() ? m_Root.Open(object) : m_Stack.back()->Open(object));
        return true;
    }
    bool Pop()
    {
        // Nothing has to be handed to the parent, since the sink wrote straight into its part of
        // the record.
        m_Stack.pop_back();
        return true;
    }

    Slot m_Root;
    std::vector<std::unique_ptr<Sink>> m_Stack;
};

}  // namespace RecordJsonDetail

template <class T>
void RecordJson::Write(Platform::JsonWriter& writer, const T& value)
{
    RecordJsonDetail::WriteValue(writer, value);
}

template <class T>
std::string RecordJson::ToJson(const T& value)
{
    Platform::JsonWriter writer;
    Write(writer, value);
    return writer.Take();
}

template <class T>
T RecordJson::FromJson(std::string_view text)
{
    T value{};
    RecordJsonDetail::SaxReader reader(RecordJsonDetail::Slot::For(value, "(root)"));
    // The result needs no check: the handlers return true and report failure by throwing. The
    // reader points into value, which is returned only once parsing is over.
    nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &reader);
    return value;
}

template <class T>
bool RecordJson::TryFromJson(std::string_view text, T& value, std::string* error)
{
    try
    {
        // The caller's object is assigned only after the whole text has been read, so a text that
        // fails leaves it unchanged. Exceptions other than RecordJsonError, such as
        // std::bad_alloc, still pass through.
        value = FromJson<T>(text);
        return true;
    }
    catch (const RecordJsonError& e)
    {
        if (error)
        {
            *error = e.what();
        }
        return false;
    }
}

struct AccountData;

// The player record's codec is the largest by far; it is compiled once, in AccountDataJson.cpp.
extern template void RecordJson::Write(Platform::JsonWriter& writer, const AccountData& value);
// Each extern line relies on a matching explicit instantiation; without it, a use of that function
// would fail at link time.
extern template std::string RecordJson::ToJson(const AccountData& value);
extern template AccountData RecordJson::FromJson(std::string_view text);
extern template bool RecordJson::TryFromJson(std::string_view text, AccountData& value, std::string* error);

}  // namespace Ostrand::Game
