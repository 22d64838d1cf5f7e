// usage: record-saver FOLDER COUNT
//
// Saves numbered records into the preferences of FOLDER COUNT times, going on from the number stored there, and prints
// each number once its save has returned. It then ends without the goodbye write, as a crash would.

#include "engine/core/application.h"
#include "platform/desktop/file_preference_store.h"
#include "support/numbered_records.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: record-saver FOLDER COUNT\n";
        return 2;
    }
    using Records = platform::NumberedRecords;
    platform::FilePreferenceStore store(argv[1]);
    const int first = store.GetInt(Records::NumberKey) + 1;
    for (int number = first; number < first + std::atoi(argv[2]); ++number) {
        store.SetString("SaveData.Previous", store.GetString("SaveData"));
        store.SetString("SaveData", Records::Player(number));
        store.SetString("InLevelProgress", Records::Resume(number));
        store.SetInt(Records::NumberKey, number);
        store.Flush();
        engine::Application::Settled().Raise();
        std::cout << number << std::endl;
    }
    std::_Exit(EXIT_SUCCESS);
}
