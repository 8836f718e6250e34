#include "app/language/translate_text.h"

#include "app/language/language_manager.h"
#include "app/language/text_data_container.h"

void TranslatingComponent::Start() {
    if (isUpdateChangeLanguage) LanguageManager::changedLanguageCallback().Add(this, &TranslatingComponent::Refresh);
    Refresh();
}

void TranslateText::Translate() {
    text->SetText(TextDataContainer::GetText(key).value_or(""));
}

void TranslateSdfText::Awake() {
    if (!sdfTextElement) sdfTextElement = Object().GetComponentInChildren<engine::Text>();
}

void TranslateSdfText::Refresh() {
    if (isChangeMaterial) RefreshMaterial();
    if (!key.empty()) sdfTextElement->SetText(TextDataContainer::GetText(key).value_or(""));
}

void TranslateSdfText::RefreshMaterial() {
    const bool koreanLook = diffrentMaterial && LanguageManager::Language() == LanguageType::korean;
    sdfTextElement->SetMaterial(TextDataContainer::GetMaterial(fontType, koreanLook ? mateiralTypeKr : mateiralType));
    if (diffrentMaterial && !koreanLook) sdfTextElement->SetCharacterSpacing(0);
}
