// anchors the game library when it has no other sources yet
