<?xml version="1.0"?>
<tileset name="p" tilewidth="64" tileheight="64" tilecount="2" columns="2" margin="1" spacing="2">
 <image source="p.png" width="130" height="66"/>
 <tile id="0"><properties><property name="f" type="float" value="1.5"/><property name="i" type="int" value="-3"/><property name="t">long
text</property></properties></tile>
</tileset>
