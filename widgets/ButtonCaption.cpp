/*
 * Doubles each '&' so a button shows the caption literally.
 */
#include "widgets/ButtonCaption.h"

QString literalButtonCaption(QString caption)
{
    return caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}
