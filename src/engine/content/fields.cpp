/*
 * Reads and writes objects through their own Bind, which hands names and type-erased members to a
 * Fields visitor. Bound runs Bind with a different visitor for each task: reading, writing, a
 * trial read or a lookup by name. A field then goes through its Field::Type to a Codec, and a
 * nested object comes back to Bound::Read with its own node. The detail functions hold the parts
 * of the codecs that need not be templates.
 */
#include "engine/content/fields.h"

#include "engine/core/text.h"

namespace engine {
namespace {

/// Hands every field to a function.
template <class F>
class EachField final : public Fields {
public:
    explicit EachField(F visit) : _visit(std::move(visit)) {}

private:
    void VisitField(std::string_view name, Field field) override { _visit(name, field); }
    F _visit;
};

// Passing the name to Fields makes VisitAll skip the fields and lets through just the methods of
// that name. If several match, the last one bound stays.
class MethodFinder final : public Fields {
public:
    explicit MethodFinder(std::string_view name) : Fields(name) {}
    std::optional<engine::Method> Found;

private:
    void VisitMethod(const engine::Method& method) override { Found = method; }
};

} // namespace

void Fields::VisitAll(std::string_view names, std::initializer_list<Field> fields) {
    if (!_wantedMethod.empty())
        return;
    for (const Field& field : fields) {
        // For "Speed, Size" the first comma is at 5, which gives "Speed" and leaves " Size" to be
        // trimmed. At the last name find returns npos, so both min calls stop at the end of the
        // text.
        const size_t comma = std::min(names.find(','), names.size());
        VisitField(Trim(names.substr(0, comma)), field);
        names.remove_prefix(std::min(comma + 1, names.size()));
    }
}

// Errors are gathered over the whole map, so one reading can report several. Fields that the map
// lacks keep their values, and a null node counts as an empty map.
void Bound::Read(const Node& map, const Reading& reading) const {
    ContentErrors errors;
    size_t known = 0;
    EachField reader([&](std::string_view name, Field field) {
        if (const Node* entry = map.Find(name)) {
            errors.Try(*entry, [&] { field.Is->Read(field.Value, *entry, reading); });
            ++known;
        }
    });
    _bind(_object, reader);

    // When the counts agree there is no unknown key to look for. A map with "class" and two fields
    // has three entries but two known ones, so the loop runs and passes over "class".
    if (known != map.Entries().size() && !reading.IsRecord)
        for (const Node& entry : map.Entries())
            if (entry.Key() != "class" && !FindField(entry.Key()))
                errors.Try(entry, [&] { entry.Fail("unknown field"); });
    // Must come before OnLoaded, which may then rely on fields that were read without error.
    errors.ThrowAny();

    try {
        if (_onLoaded)
            _onLoaded(_object);
    } catch (const std::exception& error) {
        // Gives an exception from OnLoaded the place of the map.
        map.Fail(error.what());
    }
}

Node Bound::Write() const {
    Node map(Node::Kind::Map);
    EachField writer([&](std::string_view name, Field field) { map.Set(name, field.Is->Write(field.Value)); });
    _bind(_object, writer);
    return map;
}

void Bound::ReadJson(std::string_view text, std::string_view name) const {
    const Node record = ParseJson(text, name);
    // Null has to be refused here, since Find would take it for an empty map.
    if (!record.IsMap())
        record.Fail("expected a record");
    const Reading reading{.IsRecord = true};
    // Fields are first read into scratch values, so one that fails there throws before Read has
    // touched the object.
    EachField trial([&](std::string_view fieldName, Field field) {
        if (const Node* entry = record.Find(fieldName))
            field.Is->Try(*entry, reading);
    });
    _bind(_object, trial);
    Read(record, reading);
}

std::optional<Field> Bound::FindField(std::string_view name) const {
    std::optional<Field> found;
    EachField finder([&](std::string_view fieldName, Field field) {
        if (fieldName == name)
            found = field;
    });
    _bind(_object, finder);
    return found;
}

std::optional<Method> Bound::FindMethod(std::string_view name) const {
    MethodFinder finder(name);
    _bind(_object, finder);
    return std::move(finder.Found);
}

namespace detail {

// The range is checked in 64 bits before the codec narrows the value: for an 8-bit unsigned field
// 256 fails instead of wrapping to 0.
int64_t ReadInteger(const Node& node, int64_t min, int64_t max) {
    const int64_t value = node.Integer();
    if (value < min || value > max)
        node.Fail(fmt::format("{} is out of range", value));
    return value;
}

int ReadEnum(const EnumTable& table, const Node& node, const Reading& reading) {
    if (reading.IsRecord)
        return ReadAs<int>(node);
    const std::optional<int> value = table.ValueOf(node.Text());
    if (!value)
        node.Fail(fmt::format("{} has no member '{}'", table.TypeName, node.Text()));
    return *value;
}

// A single 2 with a count of 3 gives 2, 2, 2. A null node has no items, so it fails unless the
// count is 0.
void ReadNumbers(const Node& node, float* numbers, size_t count) {
    if (!node.IsScalar() && node.Items().size() != count)
        node.Fail(fmt::format("expected {} numbers", count));
    for (size_t i = 0; i < count; ++i)
        numbers[i] = (node.IsScalar() ? node : node.Items()[i]).Number();
}

Node WriteNumbers(const float* numbers, size_t count) {
    return WriteValue(std::vector(numbers, numbers + count));
}

// Text keys are quoted because records refuse unquoted text; other keys are plain because numbers
// and flags refuse quotes.
Node KeyOf(const Node& entry, bool isText) {
    return isText ? Node::Quoted(entry.Key(), entry.Where()) : Node::Plain(entry.Key(), entry.Where());
}

// The object comes back as its factory made it; the caller reads the fields into it afterwards.
std::shared_ptr<Bindable> MakeNamedClass(const Node& node) {
    const Node* name = node.IsMap() ? node.Find("class") : nullptr;
    if (!name)
        return nullptr;
    const Classes::Factory make = Classes::Find(name->Text());
    if (!make)
        name->Fail(fmt::format("unknown class '{}'", name->Text()));
    return make();
}

namespace {

void ReadPlain(bool& value, const Node& node, const Reading&) {
    value = node.Flag();
}
void ReadPlain(float& value, const Node& node, const Reading&) {
    value = node.Number();
}
void ReadPlain(Quaternion& value, const Node& node, const Reading&) {
    value = Euler(ReadAs<Vector3>(node));
}
void ReadPlain(Node& value, const Node& node, const Reading&) {
    value = node;
}

void ReadPlain(std::string& value, const Node& node, const Reading& reading) {
    if (reading.IsRecord && !node.IsQuoted())
        node.Fail("expected a text");
    value = node.Text();
}

void ReadPlain(Color& value, const Node& node, const Reading&) {
    if (node.IsList()) {
        // Three numbers get an alpha of 1, so [1, 0.5, 0] becomes 1, 0.5, 0, 1. Any length but
        // three or four fails in the Vector4 reading.
        const Vector4 rgba = node.Items().size() == 3 ? Vector4(ReadAs<Vector3>(node), 1) : ReadAs<Vector4>(node);
        value = {rgba.r, rgba.g, rgba.b, rgba.a};
    } else if (const std::optional<Color> color = Color::Parse(node.IsScalar() ? node.Text() : "")) {
        value = *color;
    } else {
        node.Fail("expected a colour, such as \"#FFD23F\" in quotes");
    }
}

Node WritePlain(bool value) {
    return Node::Plain(value ? "true" : "false");
}
Node WritePlain(float value) {
    // JSON has no infinity or NaN, so 0 is written for them.
    return Node::Plain(fmt::format("{}", std::isfinite(value) ? value : 0));
}
Node WritePlain(const std::string& value) {
    // The quotes keep a text such as "true" or "12" from turning into a flag or number in JSON.
    return Node::Quoted(value);
}
Node WritePlain(const Color& value) {
    return WriteValue(value.Rgba());
}
Node WritePlain(const Quaternion& value) {
    return WriteValue(EulerAngles(value));
}
Node WritePlain(const Node& value) {
    return value;
}

} // namespace

template <class T>
void PlainCodec<T>::Read(T& value, const Node& node, const Reading& reading) {
    ReadPlain(value, node, reading);
}

template <class T>
Node PlainCodec<T>::Write(const T& value) {
    return WritePlain(value);
}

// The header only declares the members of PlainCodec, so a type that uses it needs a line here, or
// the program does not link.
template struct PlainCodec<bool>;
template struct PlainCodec<float>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Color>;
template struct PlainCodec<Quaternion>;
template struct PlainCodec<Node>;

} // namespace detail
} // namespace engine
