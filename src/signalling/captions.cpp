/*
 * Fills a caption map from a table; a nonzero optionId wins over labelId, and a name already
 * present is overwritten.
 */
#include "signalling/captions.h"

#include "model/lang_text.h"

namespace signalling {

void LookUpCaptions(std::span<const CaptionRow> rows, std::map<QString, QString>& captions) {
  for (const CaptionRow& row : rows)
    captions[QLatin1String(row.control)] =
        row.optionId ? model::LangText(row.optionId, QStringLiteral("OPTION"))
                     : model::LangText(row.labelId);
}

}  // namespace signalling
