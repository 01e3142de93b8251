// Defines one trivial function that returns 0.
int LarderPchAnchor() { return 0; }
