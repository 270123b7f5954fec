/*
 * A key button of the all-keys table that keeps its key code and caption and shows that caption.
 */
#include "ui/seniorKeys/DAllKeysItemKey.h"

#include "widgets/ButtonCaption.h"

DAllKeysItemKey::DAllKeysItemKey()
    : QPushButton(nullptr)
{
}

void DAllKeysItemKey::setKeyInfo(int keyDec, QString keyCharacter)
{
    this->keyDec = keyDec;
    this->keyCharacter = keyCharacter;
    setText(literalButtonCaption(this->keyCharacter));
}
