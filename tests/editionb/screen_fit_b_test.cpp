// Brenlow's windows on a small laptop screen: what does not fit scrolls, and
// the buttons that end a window stay in view.
#include "brenlow_windows_fixture.h"
#include "editionb/ui/frm_ch_scan_list.h"
#include "editionb/ui/frm_x_ch_b.h"
#include "editors/registered_dialogs.h"
#include "support/screen_fit.h"

namespace {

using brenlowtest::BrenlowWindows;

TEST_F(BrenlowWindows, EveryDialogFitsASmallScreenWithItsButtonsInViewInEveryLanguage) {
  StartWithFullData();
  const testsupport::SmallScreen screen;
  testsupport::ForEachLanguage([&](int16_t language) {
    editortest::ForEachRegisteredDialog(&Window(), [&](const QString& name, QWidget* dialog) {
      editortest::ExpectFitsTheSmallScreen(name, dialog, language);
    });
    // The scan-list set of a digital channel, over the channel dialog.
    model::Positions().CurListRow[model::kListChannels] = 2;
    editionb::ui::Frm_X_CH channel(&Window());
    ASSERT_TRUE(channel.IsOpen());
    channel.show();
    editionb::ui::Frm_CH_ScanList set(channel.ChannelB().ScanLists(),
                                      channel.ChannelB().ChannelLabel(), &channel);
    set.show();
    QApplication::processEvents();
    editortest::ExpectFitsTheSmallScreen(QStringLiteral("scan-list set"), &set, language);
  });
}

}  // namespace
