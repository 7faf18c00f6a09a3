/*
 * Puts the current language's texts on a form, on the toolkit and on message boxes. Widgets and
 * actions carry text ids as properties, and ApplyLanguage walks the form and looks each id up.
 * Since the ids stay on the objects, it can run again after a language change; tool bar tips are
 * the exception. ApplyToolkitLanguage handles Qt's own texts separately, through a translator it
 * keeps between calls.
 */
#include "shell/ui/apply_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QToolBar>
#include <QTranslator>
#include <QVariant>
#include <QWidget>
#include <memory>

#include "model/lang_text.h"
#include "model/model_globals.h"
#include "platform/numbers.h"

namespace shell::ui {

namespace {

// The id a property holds; nothing when it holds none.
std::optional<int> IdOf(const QObject* object, const char* property) {
  const QVariant v = object->property(property);
  // A property that was never set reads as an invalid variant, which keeps "no id" apart from an
  // id of 0.
  if (!v.isValid()) return std::nullopt;
  bool ok = false;
  const int id = v.toInt(&ok);
  return ok ? std::optional<int>(id) : std::nullopt;
}

// A caption that is a whole number.
std::optional<int> NumericText(const QString& text) {
  // Blanks around the number are ignored: " 2200 " gives 2200, while "22a" gives nothing.
  bool ok = false;
  const int id = text.trimmed().toInt(&ok);
  return ok && !text.trimmed().isEmpty() ? std::optional<int>(id) : std::nullopt;
}

// On the first call the id is the action's numeric caption. It is stored as a property because
// setText overwrites that number, and later calls find it there. An action with neither keeps its
// text.
void TranslateMenuAction(QAction* action) {
  if (action->isSeparator()) return;
  std::optional<int> id = IdOf(action, kTextIdProperty);
  if (!id) {
    id = NumericText(action->text());
    if (!id) return;
    action->setProperty(kTextIdProperty, *id);
  }
  action->setText(model::LangText(*id));
}

// The font's family and size. A language file names them only to replace
// the system font, which shows every language already; none is shipped.
constexpr int kFontFamilyId = 20;
constexpr int kFontSizeId = 21;

void ApplyFont(QWidget* form) {
  const QString family = model::LangText(kFontFamilyId);
  const QString size = model::LangText(kFontSizeId);
  // With neither text given, the form's font is not set at all.
  if (family.isEmpty() && size.isEmpty()) return;
  QFont font = form->font();
  if (!family.isEmpty()) font.setFamily(family);
  // A size that is no number or is below 1 leaves the size alone; a fraction is cut off, so 10.5
  // gives 10.
  if (const std::optional<double> points = platform::ParseNumber(size); points && *points >= 1)
    font.setPointSize(static_cast<int>(*points));
  form->setFont(font);
}

}  // namespace

void ApplyLanguage(QWidget* form) {
  if (!form) return;
  if (const std::optional<int> id = IdOf(form, kTextIdProperty))
    form->setWindowTitle(model::LangText(*id));
  ApplyFont(form);

  // The search goes through all levels of children but leaves out the form itself, whose title is
  // set above.
  for (QWidget* w : form->findChildren<QWidget*>()) {
    const std::optional<int> id = IdOf(w, kTextIdProperty);
    if (auto* label = qobject_cast<QLabel*>(w)) {
      // A label takes any id it holds, while buttons and group boxes further down need one above
      // 0.
      if (id) label->setText(model::LangText(*id));
    } else if (auto* menu = qobject_cast<QMenu*>(w)) {
      TranslateMenuAction(menu->menuAction());
      menu->setTitle(menu->menuAction()->text());
      for (QAction* action : menu->actions()) TranslateMenuAction(action);
    } else if (auto* toolbar = qobject_cast<QToolBar*>(w)) {
      // The id is not kept: a translated tool tip stays as it is.
      for (QAction* action : toolbar->actions())
        if (const std::optional<int> tip = NumericText(action->toolTip()))
          action->setToolTip(model::WithoutAccessKey(model::LangText(*tip)));
    } else if (id && *id > 0) {
      if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(model::LangText(*id));
      else if (auto* group = qobject_cast<QGroupBox*>(w))
        group->setTitle(model::LangText(*id));
    }
    // Stands outside the chain above, so a widget of any kind can have a tool tip besides its
    // text.
    if (const std::optional<int> tip = IdOf(w, kTipIdProperty); tip && *tip > 0)
      w->setToolTip(model::LangText(*tip));
  }
}

void ApplyToolkitLanguage() {
  static std::unique_ptr<QTranslator> translator;
  // Language 1 counts as loaded from the start, so a first call with it returns without looking
  // for a catalogue.
  static int16_t loaded = 1;
  const int16_t language = model::Globals().LanguageIndex;
  if (language == loaded) return;
  // Noted before the load, so a catalogue that fails to load is not tried again until the language
  // changes.
  loaded = language;
  // The old catalogue goes first, so a language without one does not keep the previous language's
  // texts.
  if (translator) QCoreApplication::removeTranslator(translator.get());
  translator.reset();
  if (language != 2 && language != 3) return;
  auto catalogue = std::make_unique<QTranslator>();
  const QString name =
      language == 2 ? QStringLiteral("qtbase_zh_CN") : QStringLiteral("qtbase_zh_TW");
  if (!catalogue->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
  QCoreApplication::installTranslator(catalogue.get());
  // installTranslator takes no ownership; the static pointer keeps the catalogue alive after this
  // call.
  translator = std::move(catalogue);
}

QString MessageButtonCaption(platform::Answer button) {
  switch (button) {
    case platform::Answer::Ok:
      return model::LangText(90000);
    case platform::Answer::Cancel:
      return model::LangText(90001);
    case platform::Answer::Yes:
      return model::LangText(91001);
    case platform::Answer::No:
      return model::LangText(91000);
    case platform::Answer::Retry:
      return model::LangText(98240);
    case platform::Answer::Abort:
      return model::LangText(98241);
    case platform::Answer::Ignore:
      return model::LangText(98242);
  }
  // Reached only by a value that matches no case.
  return {};
}

QString MessageDetailsCaption(bool open) {
  return open ? model::LangText(98007) : model::LangText(98006);
}

}  // namespace shell::ui
