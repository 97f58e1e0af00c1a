// Placeholder entry point until the game's scenes are wired up.
int main() { return 0; }
