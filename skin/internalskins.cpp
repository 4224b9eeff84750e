#include "skin/internalskins.h"

#include <algorithm>
#include <string_view>

#include "core/exceptions.h"
#include "core/formreader.h"
#include "core/formtext.h"
#include "core/resources.h"
#include "core/rtlconsts.h"
#include "core/sysformat.h"

namespace tv {

namespace {

// One carried skin read from its item of the resource, in a definition of its
// own whose lines are those of the resource (errors name the right line).
void ReadCarriedSkin(std::string_view item, int line, TsStoredSkin& skin) {
    std::string text(static_cast<std::size_t>(std::max(line - 3, 0)), '\n');
    text += "object SkinsInternas: TsStoredSkinsHolder\n  InternalSkins = <\n    ";
    text += item;
    text += ">\nend\n";
    TsStoredSkinsHolder holder;
    TReader reader(text, InternalSkinsResource);
    reader.ReadRootComponent(&holder);
    if (holder.InternalSkins()->Count() != 1) throw EReadError(LoadResString(SInvalidPropertyValue));
    skin.Assign(holder.InternalSkins()->Items(0));
}

} // namespace

TsStoredSkinsHolder::TsStoredSkinsHolder(TComponent* owner)
    : TComponent(owner), skins_(std::make_unique<TsStoredSkins>(this)) {}
TsStoredSkinsHolder::~TsStoredSkinsHolder() = default;

void TsStoredSkinsHolder::Publish(TPublisher& p) {
    p.Collection("InternalSkins", &TsStoredSkinsHolder::InternalSkins, &TsStoredSkinsHolder::SetInternalSkins);
}

// The resource is only outlined here: each skin is read the first time
// something of it beyond its name is asked for.
void LoadInternalSkins(TsStoredSkins* into) {
    auto res = FindResource(InternalSkinsResource);
    if (!res) throw EReadError(Format(LoadResString(SResNotFound), InternalSkinsResource));
    TsStoredSkinsHolder holder;
    TsStoredSkins* carried = holder.InternalSkins();
    for (const TFormItemOutline& item : OutlineFormCollection(*res, "InternalSkins", "Name")) {
        TsStoredSkin* skin = carried->Add();
        skin->SetName(item.key);
        skin->Defer([text = item.text, line = item.line](TsStoredSkin& s) { ReadCarriedSkin(text, line, s); });
    }
    into->Assign(carried);
}

} // namespace tv
