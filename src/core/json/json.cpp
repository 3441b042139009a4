/*
 * Carries dates and time spans as JSON texts. One that does not parse throws an Error through
 * Value::Fail, and the target keeps its old value.
 */
#include "core/json/json.h"

#include "core/time/date_time.h"

namespace Zuvo::Json {

void ReadJson(const Value& from, DateTime& time) {
    // The ISO form is what WriteJson emits, so it is tried first.
    std::optional<DateTime> parsed = DateTime::ParseIso(from.GetText());
    if (!parsed)
        parsed = DateTime::Parse(from.GetText());
    if (!parsed)
        from.Fail("expected a date and time");
    time = *parsed;
}

void WriteJson(Writer& to, const DateTime& time) {
    to.Text(time.ToIsoString());
}

void ReadJson(const Value& from, TimeSpan& span) {
    const std::optional<TimeSpan> parsed = TimeSpan::Parse(from.GetText());
    if (!parsed)
        from.Fail("expected a time span");
    span = *parsed;
}

void WriteJson(Writer& to, const TimeSpan& span) {
    to.Text(span.ToString());
}

}  // namespace Zuvo::Json
