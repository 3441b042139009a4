/*
 * Turns requests and notices into compact bytes and back. Writer and Reader mirror each other:
 * records go field by field without names, and a variant is led by the index of its alternative,
 * so the order of fields and alternatives in the message types is the wire format. A message
 * decodes only if every read succeeds and no byte is left over. Calls and events also have a
 * shorter way: their bytes are checked in place, then copied unchanged into a notice behind a new
 * type and sender.
 */
#include "rooms/protocol/messages.h"

#include <boost/mp11/algorithm.hpp>
#include <boost/pfr/core.hpp>
#include <utility>

#include "rooms/protocol/limits.h"

namespace rooms {
namespace {

template <class T>
concept Number = std::is_integral_v<T> || std::is_enum_v<T>;
template <class T>
concept Record = std::is_aggregate_v<T>;

// A byte carries seven bits of a number, lowest first; its top bit says that more follow.
constexpr unsigned kDigitBits = 7;
constexpr unsigned kMoreDigits = 0x80;

// Checks no limits: a list longer than kListLength is written in full, and Reader then refuses it.
class Writer {
public:
    // Writes after that much room.
    explicit Writer(std::size_t room = 0) : bytes(room, '\0') {}

    std::string bytes;

    // The sign goes into the lowest bit, so that small numbers of either sign take one byte.
    void Write(Number auto value) {
        const auto number = static_cast<std::int64_t>(value);
        // 1 becomes 2 and -1 becomes 1, so -64 to 63 fit one byte. 300 becomes 600, which is
        // written as 0xD8 0x04.
        auto rest = static_cast<std::uint64_t>(number) << 1 ^ static_cast<std::uint64_t>(number >> 63);
        for (; rest >= kMoreDigits; rest >>= kDigitBits)
            bytes += static_cast<char>(rest | kMoreDigits);
        bytes += static_cast<char>(rest);
    }
    void Write(const std::string& text) {
        Write(text.size());
        bytes += text;
    }
    void Write(const Value& value) { Write(value.data); }
    void Write(const Properties& properties) {
        Write(properties.size());
        for (const auto& [key, value] : properties) {
            Write(key);
            Write(value);
        }
    }
    template <class T>
    void Write(const std::vector<T>& list) {
        Write(list.size());
        for (const T& item : list)
            Write(item);
    }
    template <class T>
    void Write(const std::optional<T>& value) {
        Write(value.has_value());
        if (value)
            Write(*value);
    }
    template <class... Ts>
    void Write(const std::variant<Ts...>& choice) {
        Write(choice.index());
        std::visit([this](const auto& chosen) { Write(chosen); }, choice);
    }
    void Write(const Record auto& record) {
        boost::pfr::for_each_field(record, [this](const auto& field) { Write(field); });
    }
};

// After the first fault every read yields zeros, so that the callers need not check each one.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    // A fault empties the rest as well, so emptiness alone would pass a failed read as complete.
    bool HasReadAll() const { return !_failed && _rest.empty(); }

    void Read(std::int64_t& number) { number = ReadNumber(); }
    void Read(int& number) {
        const std::int64_t wide = ReadNumber();
        number = std::in_range<int>(wide) ? static_cast<int>(wide) : Fail();
    }
    void Read(bool& flag) { flag = ReadCount(1) == 1; }
    void Read(Result& result) {
        int number = 0;
        Read(number);
        result = static_cast<Result>(number);
    }
    void Read(std::string& text) { text = ReadText(); }
    void Read(Value& value) {
        // Four levels pass and a fifth fails. The emptied rest then reads as kind 0, which holds
        // nothing, so the recursion ends there.
        if (++_depth > limits::kNesting)
            Fail();
        Read(value.data);
        --_depth;
    }
    void Read(Properties& properties) {
        for (std::size_t left = ReadCount(limits::kListLength); left > 0 && !_failed; --left) {
            std::string key;
            Read(key);
            // A repeated key keeps its last value.
            Read(properties[key]);
        }
    }
    template <class T>
    void Read(std::vector<T>& list) {
        // The count is bounded before anything is allocated, and the list grows only as items are
        // read, until a fault stops it.
        for (std::size_t left = ReadCount(limits::kListLength); left > 0 && !_failed; --left)
            Read(list.emplace_back());
    }
    template <class T>
    void Read(std::optional<T>& value) {
        if (ReadCount(1) == 1)
            Read(value.emplace());
    }
    template <class... Ts>
    void Read(std::variant<Ts...>& choice) {
        // mp_with_index needs an index below the number of alternatives. ReadCount ensures that
        // even after a fault, when it gives 0.
        boost::mp11::mp_with_index<sizeof...(Ts)>(
            ReadCount(sizeof...(Ts) - 1), [&](auto index) { Read(choice.template emplace<index()>()); });
    }
    void Read(Record auto& record) {
        boost::pfr::for_each_field(record, [this](auto& field) { Read(field); });
    }

    // These check what Read would take, and keep nothing.
    std::size_t SkipType() { return ReadCount(boost::mp11::mp_size<Request>::value - 1); }
    void SkipText() { ReadText(); }
    void SkipValues() {
        for (std::size_t left = ReadCount(limits::kListLength); left > 0 && !_failed; --left)
            SkipValue();
    }

    void SkipOneValue() { SkipValue(); }

    std::string_view GetRest() const { return _rest; }

private:
    // The kinds of Value::data, in order.
    enum Kind : std::size_t { kNothing, kNumber, kText, kList, kKinds };
    // Stops the build when Value gains or loses a kind, since SkipValue has to change with it. A
    // mere change of order goes unnoticed.
    static_assert(std::variant_size_v<decltype(Value::data)> == kKinds);

    std::string_view ReadText() {
        std::size_t length = ReadCount(limits::kNoticeBytes);
        if (length > _rest.size())
            length = Fail();
        // A view into the message, so a skipped text costs no copy.
        const std::string_view text = _rest.substr(0, length);
        _rest.remove_prefix(length);
        return text;
    }

    // Has to accept just what Read accepts for a Value, because the skipped bytes are relayed for
    // others to decode.
    void SkipValue() {
        if (++_depth > limits::kNesting)
            Fail();
        switch (ReadCount(kKinds - 1)) {
            case kNumber:
                ReadNumber();
                break;
            case kText:
                SkipText();
                break;
            case kList:
                SkipValues();
                break;
            default:
                break;
        }
        --_depth;
    }

    int Fail() {
        _failed = true;
        _rest = {};
        return 0;
    }

    std::int64_t ReadNumber() {
        std::uint64_t bits = 0;
        // Takes ten bytes at most, the last at shift 63. Input that stops short, or a tenth byte
        // that still announces more, is a fault.
        for (unsigned shift = 0; shift < 64 && !_rest.empty(); shift += kDigitBits) {
            const auto digit = static_cast<unsigned char>(_rest.front());
            _rest.remove_prefix(1);
            bits |= std::uint64_t{digit & (kMoreDigits - 1)} << shift;
            if (digit < kMoreDigits)
                return static_cast<std::int64_t>(bits >> 1 ^ (0 - (bits & 1)));
        }
        return Fail();
    }

    std::size_t ReadCount(std::size_t most) {
        // A negative number turns into a huge one here, so the one comparison refuses it too.
        const auto count = static_cast<std::size_t>(ReadNumber());
        return count <= most ? count : Fail();
    }

    std::string_view _rest;
    int _depth = 0;
    bool _failed = false;
};

std::string EncodeMessage(const auto& message, std::size_t room = 0) {
    Writer writer(room);
    writer.Write(message);
    // A member is not moved by a plain return; without the move the whole message would be copied.
    return std::move(writer.bytes);
}

template <class Message>
std::optional<Message> DecodeMessage(std::string_view bytes, std::size_t mostBytes) {
    if (bytes.size() > mostBytes)
        return std::nullopt;
    Message message;
    Reader reader(bytes);
    reader.Read(message);
    if (!reader.HasReadAll())
        return std::nullopt;
    return message;
}

}  // namespace

std::string Encode(const Request& request) {
    return EncodeMessage(request);
}

std::string Encode(const Notice& notice) {
    return EncodeMessage(notice);
}

Frame EncodeFrame(const Notice& notice) {
    return Frame::FromRoomy(EncodeMessage(notice, Frame::kHeaderRoom));
}

std::optional<Request> DecodeRequest(std::string_view bytes) {
    return DecodeMessage<Request>(bytes, limits::kRequestBytes);
}

std::optional<Notice> DecodeNotice(std::string_view bytes) {
    return DecodeMessage<Notice>(bytes, limits::kNoticeBytes);
}

// Checks a call without building its values. The result's fields point into `bytes`, which have to
// outlive it. The reads follow the order of the fields in request::Call and must change with them.
std::optional<CallBytes> ReadCall(std::string_view bytes) {
    if (bytes.size() > limits::kRequestBytes)
        return std::nullopt;
    Reader reader(bytes);
    // A failed read yields type 0 as well, but HasReadAll refuses it below.
    if (reader.SkipType() != static_cast<std::size_t>(TypeOf<request::Call>()))
        return std::nullopt;
    CallBytes call{.fields = reader.GetRest()};
    reader.Read(call.object);
    reader.SkipText();
    reader.SkipValues();
    if (!reader.HasReadAll())
        return std::nullopt;
    return call;
}

namespace {

// The type and the sender, at most 11 bytes, then the fields as they came.
template <class Relayed>
Frame EncodeRelayed(ActorNumber sender, std::string_view fields) {
    Writer writer(Frame::kHeaderRoom);
    writer.bytes.reserve(Frame::kHeaderRoom + 11 + fields.size());
    // The same index that Write puts before a variant, so the receiver decodes an ordinary notice.
    // That holds only while Relayed consists of the sender and then the relayed fields in the
    // request's order.
    writer.Write(boost::mp11::mp_find<Notice, Relayed>::value);
    writer.Write(sender);
    writer.bytes += fields;
    return Frame::FromRoomy(std::move(writer.bytes));
}

}  // namespace

Frame EncodeCalled(ActorNumber sender, const CallBytes& call) {
    return EncodeRelayed<notice::Called>(sender, call.fields);
}

std::optional<EventBytes> ReadEvent(std::string_view bytes) {
    if (bytes.size() > limits::kRequestBytes)
        return std::nullopt;
    Reader reader(bytes);
    if (reader.SkipType() != static_cast<std::size_t>(TypeOf<request::RaiseEvent>()))
        return std::nullopt;
    const std::string_view fields = reader.GetRest();
    int code = 0;
    reader.Read(code);
    reader.SkipOneValue();
    // What was unread before, less what is unread now: of 12 bytes with 1 left for includeSender,
    // the first 11 are relayed. It has to be measured before includeSender is read, which is not
    // part of what is passed on.
    EventBytes event{.fields = fields.substr(0, fields.size() - reader.GetRest().size())};
    reader.Read(event.includeSender);
    if (!reader.HasReadAll())
        return std::nullopt;
    return event;
}

Frame EncodeEventRaised(ActorNumber sender, const EventBytes& event) {
    return EncodeRelayed<notice::EventRaised>(sender, event.fields);
}

}  // namespace rooms
