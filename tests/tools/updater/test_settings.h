#pragma once

// The environment variables that code linked with `test_updater_settings` goes by.

/// The fingerprint of the certificate to trust.
inline constexpr wchar_t kTestSignerVariable[] = L"OSTMERE_TEST_SIGNER";
/// Takes the place of the user's "Saved Games", which no test may touch.
inline constexpr wchar_t kTestSavedGamesVariable[] = L"OSTMERE_TEST_SAVED_GAMES";
