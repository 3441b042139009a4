#pragma once

#include <memory>

#include "core/stored_record.h"

namespace MorvaneFramework {

// Turns values of one type into text and back.
template <class T>
class ISerializationService {
public:
    virtual ~ISerializationService() = default;
    virtual std::string Serialize(const T& value) const = 0;
    virtual T Deserialize(const std::string& text) const = 0;
};

// JSON in the plain-record form, in which anything but a record is wrapped as {"value":...}.
template <class T>
class EngineJsonSerializationService : public ISerializationService<T> {
public:
    std::string Serialize(const T& value) const override {
        if constexpr (kIsRecord)
            return Zuvo::Utility::SerializePlainRecord(value);
        else
            return Zuvo::Utility::SerializePlainRecord(Wrapper{value});
    }

    // The empty text gives the type's empty value.
    T Deserialize(const std::string& text) const override {
        if (text.empty())
            return T{};
        if constexpr (kIsRecord)
            return Zuvo::Utility::DeserializeObject<T>(text);
        else
            return Zuvo::Utility::DeserializeObject<Wrapper>(text).value;
    }

private:
    static constexpr bool kIsRecord = boost::describe::has_describe_members<T>::value;

    struct Wrapper {
        T value{};
        BOOST_DESCRIBE_CLASS(Wrapper, (), (value), (), ())
    };
};

// A typed value under one preference key. Nothing is cached: every read and write goes to the store.
template <class T>
class PersistantVariable {
public:
    using Service = std::shared_ptr<const ISerializationService<T>>;

    // The service is for types other than int, float and text, which the store holds as they are.
    explicit PersistantVariable(std::string key, T fallback = {}, Service service = nullptr)
        : _key(std::move(key)),
          defaultValue(std::move(fallback)),
          serializationService(service ? service : std::make_shared<EngineJsonSerializationService<T>>()) {}

    static bool HasKey(std::string_view key) { return Zuvo::Prefs().HasKey(key); }

    T GetValue() const {
        const platform::PreferenceValue* stored = Zuvo::Prefs().Find(_key);
        if constexpr (kIsNative)
            return stored && std::holds_alternative<T>(*stored) ? std::get<T>(*stored) : defaultValue;
        else
            return stored ? ReadText() : defaultValue;
    }

    void SetValue(const T& value) {
        if constexpr (kIsNative)
            Zuvo::Prefs().Set(_key, value);
        else
            Zuvo::Prefs().SetString(_key, serializationService->Serialize(value));
    }

private:
    static constexpr bool kIsNative =
        std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>;

    T ReadText() const {
        try {
            return serializationService->Deserialize(Zuvo::Prefs().GetString(_key));
        } catch (const Zuvo::Json::Error& error) {
            Zuvo::SetAsideStoredRecord(_key, error.what());
            return defaultValue;
        }
    }

    std::string _key;
    T defaultValue;
    Service serializationService;
};

}  // namespace MorvaneFramework
