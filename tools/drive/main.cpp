/*
 * Reads the command line and runs a session that plays the script from the named file, or from
 * standard input for `-`. Bad arguments or a request for help end the program before the game
 * starts.
 */
#include "drive/session.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    drive::Session session;
    std::string script;
    CLI::App cli("Plays Quelmark by a script, as fast as it can. See docs/driver.md.");
    session.AddOptions(cli);
    cli.add_option("script", script, "The commands; - is standard input")
        ->required()
        ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
    CLI11_PARSE(cli, argc, argv);

    return session.Run([&](drive::Driver& driver) {
        std::ifstream file(script);
        driver.RunScript(script == "-" ? std::cin : file, script);
    });
}
