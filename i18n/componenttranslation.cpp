// The component walk of the translation instance.
#include <deque>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/collection.h"
#include "core/component.h"
#include "core/exceptions.h"
#include "core/properties.h"
#include "core/stringlist.h"
#include "core/strutils.h"
#include "i18n/gnugettextinstance.h"
#include "i18n/retranslator.h"

namespace tv {

// Names are stored upper-case because the walk upper-cases component and property names before
// looking them up. The set lasts one walk, since TranslateComponent clears it at the end.
void TGnuGettextInstance::TP_Ignore(TObject*, const std::string& name) { ignoreList_.insert(UpperCase(name)); }

// Keeps classModes_ most derived first: a class already present gains the name; otherwise it is
// inserted before the first ancestor found. With [TControl] listed, a class descending from
// TControl goes in front of it; one unrelated to every entry is appended.
void TGnuGettextInstance::TP_GlobalIgnoreClassProperty(TClass cls, const std::string& propertyName) {
    const std::string name = UpperCase(propertyName);
    for (auto it = classModes_.begin(); it != classModes_.end(); ++it) {
        if (it->ModeClass == cls) {
            it->IgnoredProperties.insert(name);
            return;
        }
        if (cls->InheritsFrom(it->ModeClass)) {
            classModes_.insert(it, TClassMode{cls, {name}});
            return;
        }
    }
    classModes_.push_back(TClassMode{cls, {name}});
}

// Copies the lines, translates the non-empty ones, and writes back only when something changed, so
// an unchanged list gets no change notifications.
void TGnuGettextInstance::TranslateStrings(TStrings* list, const std::string& domain) {
    if (!list) return;
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list->Count()));
    for (int i = 0; i < list->Count(); ++i) lines.push_back(list->Strings(i));
    std::vector<std::string> translated = lines;
    for (auto& line : translated)
        if (!line.empty()) line = TranslateInDomain(domain, line);
    if (translated == lines) return;

    // A sorted list cannot take lines by index; it gets its text back whole
    // and sorts it again. Others keep their objects beside their lines.
    auto* stringList = dynamic_cast<TStringList*>(list);
    if (stringList && stringList->Sorted()) {
        std::string text;
        for (const auto& line : translated) text += line + std::string(sLineBreak);
        list->SetText(text);
        return;
    }
    // The catch calls EndUpdate before rethrowing, so a SetStrings failure never leaves the list
    // in update mode; only changed lines are written.
    list->BeginUpdate();
    try {
        for (std::size_t i = 0; i < translated.size(); ++i)
            if (translated[i] != lines[i]) list->SetStrings(static_cast<int>(i), translated[i]);
    } catch (...) {
        list->EndUpdate();
        throw;
    }
    list->EndUpdate();
}

void TGnuGettextInstance::TranslateComponent(TObject* object, const std::string& domain) {
    // The retranslator gets the domain this walk actually uses, which is the current one when the
    // argument is empty.
    const std::string textDomain = domain.empty() ? TextDomain() : domain;
    if (retranslator_) retranslator_->DomainName = textDomain;

    // Ignore paths name owned components by name and the starting object by an
    // empty name. Objects reached through properties have no path, so a
    // ".Caption" meant for the window never reaches a collection item or a
    // referenced component.
    struct Queued {
        std::optional<std::string> path;
        TObject* object;
    };
    // The starting object's path is the empty string, so an entry ".CAPTION" (empty + "." +
    // "CAPTION") matches it.
    std::deque<Queued> queue{{std::string(), object}};
    std::unordered_set<const TObject*> done;

    while (!queue.empty()) {
        auto [queueName, current] = queue.front();
        queue.pop_front();
        // done stops repeats and cycles: an object reached both as an owned component and through
        // a property is translated once.
        if (!current || !done.insert(current).second) continue;

        // Collects the ignored names of every class mode this object inherits from, so an
        // ancestor's entry also covers its descendants.
        std::set<std::string> objectIgnores;
        for (const TClassMode& mode : classModes_)
            if (current->InheritsFrom(mode.ModeClass))
                objectIgnores.insert(mode.IgnoredProperties.begin(), mode.IgnoredProperties.end());

        for (const TPropInfo* prop : GetPropList(current->ClassType())) {
            const std::string upper = UpperCase(prop->Name());
            // A component owned as "Button1" is queued with path "BUTTON1", so its Caption is
            // skipped by "BUTTON1.CAPTION"; objects queued without a path check only the class
            // ignores.
            if ((queueName && ignoreList_.count(*queueName + "." + upper)) || objectIgnores.count(upper)) continue;
            try {
                switch (prop->Kind()) {
                case TPropKind::String: {
                    const std::string value = prop->GetStr(current);
                    // Empty and read-only strings are skipped. The original value is recorded
                    // before translating, so the retranslator keeps the untranslated text.
                    if (value.empty() || !prop->IsWritable()) break;
                    if (retranslator_) retranslator_->RecordProperty(current, prop->Name(), value);
                    const std::string translated = TranslateInDomain(textDomain, value);
                    if (translated == value) break;
                    // The property is looked up again by name before writing; when it is gone, the
                    // throw is reported below with the class and property name.
                    const TPropInfo* again = GetPropInfo(current, prop->Name());
                    if (!again) throw Exception("Property disappeared...");
                    again->SetStr(current, translated);
                    break;
                }
                case TPropKind::Object:
                case TPropKind::Collection:
                case TPropKind::StringList:
                case TPropKind::ComponentRef: {
                    TObject* held = prop->GetObject(current);
                    if (!held) break;
                    // Held string lists are translated in place with their text recorded as
                    // "Text"; collection items and referenced components are queued without a
                    // path, and other held objects are not entered.
                    if (auto* list = dynamic_cast<TStrings*>(held)) {
                        if (retranslator_) {
                            const std::string text = list->Text();
                            if (!text.empty()) retranslator_->RecordProperty(list, "Text", text);
                        }
                        TranslateStrings(list, textDomain);
                    } else if (auto* collection = dynamic_cast<TCollection*>(held)) {
                        for (int i = 0; i < collection->Count(); ++i)
                            queue.push_back({std::nullopt, collection->Items(i)});
                    } else if (dynamic_cast<TComponent*>(held)) {
                        queue.push_back({std::nullopt, held});
                    }
                    break;
                }
                default: break;
                }
            } catch (const std::exception& e) {
                // Wraps any std::exception from reading, translating or writing the property,
                // naming the two calls that would skip it and appending the original reason.
                throw Exception("Property cannot be translated.\r\nUse TP_GlobalIgnoreClassProperty(" +
                                current->ClassName() + "," + prop->Name() + ") or\r\nTP_Ignore (self,'." +
                                prop->Name() + "') to prevent this message.\r\nReason: " + e.what());
            }
        }

        // An object that is itself a string list has its lines translated after its properties.
        if (auto* list = dynamic_cast<TStrings*>(current)) TranslateStrings(list, textDomain);

        if (auto* component = dynamic_cast<TComponent*>(current)) {
            for (int i = 0; i < component->ComponentCount(); ++i) {
                TComponent* owned = component->Components(i);
                const std::string name = UpperCase(owned->Name());
                // A component whose upper-cased name is in the ignore list is not queued, so the
                // components it owns are not reached through it either.
                if (!ignoreList_.count(name)) queue.push_back({name, owned});
            }
        }
    }

    // The ignore list and the retranslator serve one walk only; the next walk starts with neither.
    ignoreList_.clear();
    retranslator_ = nullptr;
}

} // namespace tv
