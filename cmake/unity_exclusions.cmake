# Source files compiled on their own rather than in a batch: their file-local
# names (helpers in unnamed namespaces, aliases, using-declarations) clash with
# those of another file of the same batch. A file that breaks a batch build
# goes here, or its file-local names get distinct ones; CI builds the programs
# in batches (scripts/build-programs.sh), so a clash fails it. A batch also shares one
# unnamed namespace per namespace, so a file-local name can hide a name that a
# later file of the batch takes from a header: names a test table or fixture
# header gives are spelled so that no test file uses them for its own.
set(_vendra_solo_sources
  src/datafile/payload_fields.cpp
  src/datafile/payload_read_helpers.cpp
  src/datafile/payload_reader.cpp
  src/datafile/payload_tables.cpp
  src/datafile/payload_writer.cpp
  src/datafile/radio_read_fit.cpp
  src/datafile/range_corrections.cpp
  src/editionb/channel_image_b.cpp
  src/editionb/dtmf_image_b.cpp
  src/editionb/payload_writer_b.cpp
  src/editors/channel_editor.cpp
  src/editors/fm_editor.cpp
  src/editors/group_list_editor.cpp
  src/editors/ui/frm_x_auto_rep_freq.cpp
  src/editors/ui/frm_x_cb.cpp
  src/editors/ui/frm_x_ch.cpp
  src/editors/ui/frm_x_contact.cpp
  src/editors/ui/frm_x_emg_code.cpp
  src/editors/ui/frm_x_fm.cpp
  src/editors/ui/frm_x_gcall.cpp
  src/editors/ui/frm_x_person.cpp
  src/editors/ui/frm_x_scan.cpp
  src/editors/ui/frm_x_sms.cpp
  src/editors/ui/frm_x_zone.cpp
  src/editors/ui/record_editor_dialog.cpp
  src/editors/zone_editor.cpp
  src/image/group_key_offset_image.cpp
  src/image/image_limits.cpp
  src/image/key_alarm_image.cpp
  src/image/message_fm_image.cpp
  src/image/person_zone_image.cpp
  src/image/scan_image.cpp
  src/link/ui/frm_normal.cpp
  src/link/ui/frm_pass_word.cpp
  src/link/ui/frm_progress.cpp
  src/link/ui/frm_x_record.cpp
  # The list kinds' files of one kind each are written to one pattern, with
  # the same file-local names in each (its column enum and table kColumns,
  # kColumnMap, Texts(), ImportCell, RowLine, the index types of its finders):
  # a new kind is made by following any of them, and two of them in one batch
  # would clash. A new kind's file made so goes here too. The files of several
  # kinds (csv_one_keys.cpp, csv_signalling.cpp, csv_simple_lists.cpp) name
  # theirs by kind, and are batched.
  src/lists/kinds/csv_channels.cpp
  src/lists/kinds/csv_contacts.cpp
  src/lists/kinds/csv_group_lists.cpp
  src/lists/kinds/csv_scan_lists.cpp
  src/lists/kinds/csv_zones.cpp
  src/lists/files/csv_reader.cpp
  src/lists/files/csv_writer.cpp
  src/lists/import/import_conflicts.cpp
  src/model/integrity.cpp
  src/model/key_text.cpp
  src/model/list_edit.cpp
  src/platform/notifier.cpp
  src/settings/option_catalogue.cpp
  src/settings/ui/frm_aprs.cpp
  src/signalling/tone5_dialog.cpp
  src/signalling/tone_standard_table.cpp
  src/signalling/two_tone_dialog.cpp
  src/sistermodels/corvel_reader.cpp
  src/sistermodels/pallax_reader.cpp
  src/sistermodels/sister_fields.cpp
  src/sistermodels/sister_load.cpp
  src/sistermodels/sister_sections.cpp
  src/sistermodels/sister_to_std.cpp
  src/sistermodels/std_tree.cpp
  tests/datafile/packed_contacts_test.cpp
  tests/datafile/payload_reader_test.cpp
  tests/datafile/payload_writer_test.cpp
  tests/datafile/range_corrections_test.cpp
  tests/datafile/rdt_container_test.cpp
  tests/datafile/stored_records_test.cpp
  tests/datafile/text_loss_test.cpp
  tests/editionb/channel_form_b_test.cpp
  tests/editionb/channel_image_b_test.cpp
  tests/editionb/csv_lists_round_trip_b_test.cpp
  tests/editionb/dtmf_window_b_test.cpp
  tests/editionb/list_windows_b_test.cpp
  tests/editionb/payload_reader_b_test.cpp
  tests/editionb/radio_round_trip_b_test.cpp
  tests/editionb/read_passes_b_test.cpp
  tests/editionb/tone5_image_b_test.cpp
  tests/editors/contact_editor_test.cpp
  tests/editors/radio_id_editor_test.cpp
  tests/editors/zone_editor_test.cpp
  tests/fuzz/fuzz_targets_start.cpp
  tests/link/picture_session_test.cpp
  tests/link/playback_test.cpp
  tests/link/protocol_test.cpp
  tests/link/recordings_test.cpp
  tests/lists/csv_channels_test.cpp
  tests/lists/import_conflicts_test.cpp
  tests/lists/list_dialogs_test.cpp
  tests/lists/list_file_reading_test.cpp
  tests/lists/list_windows_test.cpp
  tests/signalling/dtmf_window_test.cpp
  tests/signalling/five_tone_dialog_test.cpp
  tests/signalling/five_tone_encode_test.cpp
  tests/signalling/five_tone_window_test.cpp
  tests/signalling/two_tone_dialog_test.cpp
  tests/signalling/two_tone_window_test.cpp
  tests/support/rich_data_set.cpp
  tests/support/sister_payload_builder.cpp
)
# The test programs' main() stays an object of its own, so that programs
# linking the test support with a main() of their own never pull it in.
list(APPEND _vendra_solo_sources tests/support/test_main.cpp)
list(TRANSFORM _vendra_solo_sources PREPEND ${CMAKE_SOURCE_DIR}/)
# Source file properties belong to the folder that defines the target.
get_property(_vendra_dirs DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY SUBDIRECTORIES)
set_source_files_properties(${_vendra_solo_sources} DIRECTORY ${CMAKE_SOURCE_DIR} ${_vendra_dirs}
                            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
