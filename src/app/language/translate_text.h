#pragma once

#include <string>

#include "app/language/text_material_type.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

// Shows the text of a key from its start on.
class TranslatingComponent : public engine::Component {
public:
    std::string key;
    FontType fontType = FontType::NOTO;
    bool isUpdateChangeLanguage = false;  // follow changes of the language

protected:
    void Start() override;
    virtual void Refresh() = 0;
};

class TranslateText : public TranslatingComponent {
public:
    engine::Ref<engine::Text> text;

    void Translate();

private:
    void Refresh() override { Translate(); }
};

// Also gives the text its material. With an empty key it leaves the wording alone.
class TranslateSdfText : public TranslatingComponent {
public:
    engine::Ref<engine::Text> sdfTextElement;  // the first text on or under this object, unless set
    bool isChangeMaterial = true;
    bool diffrentMaterial = false;  // Korean uses mateiralTypeKr
    TextMaterialType mateiralType = TextMaterialType::Normal, mateiralTypeKr = TextMaterialType::Normal;

protected:
    void Awake() override;

private:
    void Refresh() override;
    void RefreshMaterial();
};
